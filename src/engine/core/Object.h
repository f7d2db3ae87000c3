#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace confetti {

/// What an object shares with the handles to it. It outlives the object for as long as one remains. The count is kept
/// without a lock, so the handles to an object are copied and let go only on the thread that made it, the game's:
/// work for another thread carries plain data. Where asserts are, breaking that ends the game at once.
struct Life {
    enum class State : char { Alive, Expired, Freed };
    int holders = 1;
    State state = State::Alive;
#ifndef NDEBUG
    const void* home = ThisThread();
#endif

    void Hold()
    {
        StaysHome();
        ++holders;
    }
    void Release();

private:
    /// Tells one thread from another, cheaply.
    static const void* ThisThread();
    /// Ends the game on any other thread than the object's.
    void StaysHome() const noexcept;
};

/// Anything that can be pointed to by a Ref, and can own listeners, routines and tweens.
class Object {
public:
    Object();
    /// A copy is a new object: it inherits no handles and owns nothing.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return life->state == Life::State::Alive; }

    /// From now on handles to it are empty and nothing that it owns runs. Its memory stays until it is deleted,
    /// which Engine::Retire puts off to the end of the step.
    void Expire() { life->state = Life::State::Expired; }

private:
    template <class>
    friend class Ref;

    Life* life;
};

[[noreturn]] void FailOnEmptyRef();

/// A checked handle, for whatever is kept across steps. It reads as null once its object has expired.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target), life(target ? static_cast<const Object*>(target)->life : nullptr) { Hold(); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : object(other.object), life(other.life) { Hold(); }
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)), life(std::exchange(other.life, nullptr))
    {
    }
    ~Ref()
    {
        if (life)
            life->Release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object, other.object);
        std::swap(life, other.life);
        return *this;
    }

    T* Get() const { return life && life->state == Life::State::Alive ? object : nullptr; }
    operator T*() const { return Get(); }

    /// Works until the object's memory is freed, so a handler can finish after disposing its own owner.
    T* operator->() const
    {
        if (!life || life->state == Life::State::Freed)
            FailOnEmptyRef();
        return object;
    }
    T& operator*() const { return *operator->(); }

private:
    void Hold()
    {
        if (life)
            life->Hold();
    }

    T* object = nullptr;
    Life* life = nullptr;
};

}
