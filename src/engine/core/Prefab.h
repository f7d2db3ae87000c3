#pragma once

#include "engine/core/Data.h"
#include "engine/core/Node.h"

#include <span>

namespace confetti {

/// A kind of component that content can name.
struct ComponentClass {
    std::string_view name;
    std::unique_ptr<Component> (*make)();

    template <class T>
    static constexpr ComponentClass Of(std::string_view name)
    {
        return {name, []() -> std::unique_ptr<Component> { return Component::Make<T>(); }};
    }
};

/// The engine's own; they are always known.
std::span<const ComponentClass> EngineComponents();

/// A baked drawing or layout, from which any number of node trees can be made.
class Prefab {
public:
    explicit Prefab(Data root) : root(std::move(root)) {}
    static std::shared_ptr<const Prefab> Load(const std::string& path);

    /// Lets prefabs name the game's components too.
    static void AddClasses(std::span<const ComponentClass> classes);

    /// A new tree, with the prefab's own local placement.
    Node* Instantiate(Node* parent = nullptr) const;

private:
    static Node* Build(const Data& data, Node* parent);

    Data root;
};

/// A new tree from the prefab at that resource path. A missing one is a logged error, and gives an empty node.
Node* Instantiate(const std::string& path, Node* parent = nullptr);

}
