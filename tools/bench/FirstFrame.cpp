// Put before a program with LD_PRELOAD, this tells the bench when the program has presented its first frame, by a
// byte on descriptor 3, and then what it has resident, in kB, as a line, and ends the program: at once, or after as
// many frames as BENCH_FRAMES says, so that what was under way as the first one came has settled.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <dlfcn.h>
#include <unistd.h>

namespace {

long ResidentKb()
{
    long kb = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmRSS:", 6) == 0)
                kb = std::strtol(line + 6, nullptr, 10);
        std::fclose(status);
    }
    return kb;
}

}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    using Swap = void (*)(SDL_Window*);
    const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    static const char* const frames = std::getenv("BENCH_FRAMES");
    static long left = frames ? std::strtol(frames, nullptr, 10) : 1;
    static bool told = false;
    const char presented = 1;
    if (!std::exchange(told, true) && write(3, &presented, 1) != 1)
        _exit(1);
    if (--left > 0)
        return;
    char resident[32];
    const int length = std::snprintf(resident, sizeof resident, "%ld\n", ResidentKb());
    _exit(write(3, resident, length) == length ? 0 : 1);
}
