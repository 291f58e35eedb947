// A library that holds memory in its globals and is unloaded before the leak check at exit: with
// keepLoadedLibraries() called before it is unloaded, LeakSanitizer reports nothing, for nothing leaked;
// without ("unloaded"), it reports the block as a direct leak of an unknown module. The ctest entries run
// both under the sanitizers. Arguments: the library's path, and "kept" or "unloaded".

#include "LoadedLibraries.h"

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc != 3)
        return 2;
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto* holdBlock = reinterpret_cast<void (*)()>(dlsym(library, "holdBlock"));
    if (!holdBlock)
        return 2;
    holdBlock();
    if (std::strcmp(argv[2], "kept") == 0)
        keepLoadedLibraries();
    dlclose(library);
    return 0;
}
