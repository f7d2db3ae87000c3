#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace confetti {

class Data;
class Node;

/// A piece of what a node is or does. Override the hooks that are needed.
///
/// Cloning a node copies its components, so one that keeps handles to other nodes looks them up in Awake.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled(other.enabled), kind(other.kind) {}

    Node* GetNode() const { return node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, and on a node that is active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Reads its members from a prefab, before Awake. Its node's children do not exist yet.
    virtual void Load(const Data&) {}
    /// Once, when the tree that it came with is complete, whether or not it is active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, in the first step in which it is running, before any Update.
    virtual void Start() {}
    /// Every step while it is running.
    virtual void Update() {}
    /// Every step while it is running, after the routines and the tweens.
    virtual void Animate() {}
    virtual void OnParentChanged() {}
    virtual void OnApplicationFocus(bool) {}
    /// Its node and that node's children are still there.
    virtual void OnDestroy() {}

    /// Whether its node lists it among its `visuals`.
    virtual bool IsVisual() const { return false; }

    /// Makes a T that knows how to be cloned and which of the step's hooks it wants.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*component).kind = &kindOf<T>;
        return component;
    }

private:
    friend class Node;
    friend class World;

    struct Kind {
        std::unique_ptr<Component> (*clone)(const Component&);
        bool starts, updates, animates;
    };

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& original)
    {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(original));
        else
            return Make<T>();
    }

    // A hook that is not overridden still has the type of Component's own.
    // clang-format off
    template <class T>
    static constexpr Kind kindOf = {
        &CloneAs<T>,
        !requires { { &T::Start } -> std::same_as<void (Component::*)()>; },
        !requires { { &T::Update } -> std::same_as<void (Component::*)()>; },
        !requires { { &T::Animate } -> std::same_as<void (Component::*)()>; },
    };
// clang-format on

void Wake();
void RefreshRunning();

Node* node = nullptr;
bool enabled = true;
bool awake = false;
bool started = false;
bool running = false;
const Kind* kind = nullptr;
}
;
}
