// Linked into a copy of the game for ScreenReaderTest.plantedLeak: one allocation of the program's own
// that nothing frees, which the leak check of the screen-reader test must still report.

namespace {

char* volatile held = nullptr;

struct PlantedLeak {
    PlantedLeak() {
        held = new char[96];
        held = nullptr; // and lost
    }
} planted;

} // namespace
