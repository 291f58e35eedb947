// A library that holds a block in a global of its own, as a graphics driver holds its state: loaded and
// unloaded by LoadedLibrariesTest.

#include <cstdlib>

namespace {
void* held = nullptr;
}

extern "C" void holdBlock() {
    held = std::realloc(nullptr, 128);
}
