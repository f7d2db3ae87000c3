/*
 * Counts the holders of a Life, with the object itself as the first, so a handle can still ask
 * about an object that is already deleted.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace confetti {

void Life::Release()
{
    StaysHome();
    if (--holders == 0)
        delete this;
}

const void* Life::ThisThread()
{
    // Each thread has its own copy of this variable, so its address identifies the thread.
    static thread_local const char here = 0;
    return &here;
}

void Life::StaysHome() const noexcept
{
#ifndef NDEBUG
    if (home != ThisThread()) {
        Log::Error("a handle was copied or let go on a thread other than its object's");
        std::abort();
    }
#endif
}

Object::Object() : life(new Life) {}

Object::Object(const Object&) : Object() {}

Object::~Object()
{
    // Handles that remain must read Freed, since the memory behind them is about to go.
    life->state = Life::State::Freed;
    life->Release();
}

void FailOnEmptyRef()
{
    Log::Error("an empty handle was followed");
    std::abort();
}

}
