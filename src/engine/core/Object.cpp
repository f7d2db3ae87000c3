#include "engine/core/Object.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace confetti {

void Life::Release()
{
    if (--holders == 0)
        delete this;
}

Object::Object() : life(new Life) {}

Object::Object(const Object&) : Object() {}

Object::~Object()
{
    life->state = Life::State::Freed;
    life->Release();
}

void FailOnEmptyRef()
{
    Log::Error("an empty handle was followed");
    std::abort();
}

}
