// An OpenGL context that takes seconds to make, as on a machine busy with other work, put in front of the library that
// makes it for the game alone.

#include <dlfcn.h>

#include <chrono>
#include <thread>

extern "C" void* SDL_GL_CreateContext(void* window)
{
    using Make = void* (*)(void*);
    static const auto make = reinterpret_cast<Make>(dlsym(RTLD_NEXT, "SDL_GL_CreateContext"));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    return make ? make(window) : nullptr;
}
