#pragma once

#include "engine/core/Engine.h"
#include "engine/core/World.h"

#include <typeinfo>

namespace confetti {

/// Gives the class T that derives from it one instance for the run, made on first use.
template <class T>
class Singleton : public Object {
public:
    static T& Instance() { return Engine::System<T>(); }
};

namespace detail {

/// Where the one component of a class is remembered.
template <class T>
struct SingletonSlot {
    Ref<T> instance;
};

/// A new root node named after the class.
Node* CreateSingletonNode(const std::type_info& type);

template <class T>
T* FindOrCreateComponent()
{
    T* found = World::Get().FindComponent<T>();
    return found ? found : CreateSingletonNode(typeid(T))->template Add<T>();
}

}

/// A component of which there is one in the scene. If there is none, asking for it makes one.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance()
    {
        Ref<T>& instance = Engine::System<detail::SingletonSlot<T>>().instance;
        if (!instance) {
            instance = detail::FindOrCreateComponent<T>();
            static_cast<MonoSingleton&>(*instance).Init();
        }
        return *instance;
    }

protected:
    /// Once, when it becomes the instance.
    virtual void Init() {}
};

/// A component that lives through scene loads. The newest is the instance, and asking for it makes one if need be.
template <class T>
class SingletonMono : public Component {
public:
    static T& Instance()
    {
        Ref<T>& instance = Engine::System<detail::SingletonSlot<T>>().instance;
        if (!instance)
            instance = detail::FindOrCreateComponent<T>();
        return *instance;
    }

    void Awake() override
    {
        Engine::System<detail::SingletonSlot<T>>().instance = static_cast<T*>(this);
        World::KeepAcrossScenes(GetNode());
    }
};

}
