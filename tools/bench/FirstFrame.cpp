// Put before a program with LD_PRELOAD, this tells the bench when the program has presented its first frame, by a
// byte on descriptor 3, and ends the program there.

#include <SDL.h>

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    using Swap = void (*)(SDL_Window*);
    const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    const char presented = 1;
    _exit(write(3, &presented, 1) == 1 ? 0 : 1);
}
