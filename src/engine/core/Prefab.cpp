/*
 * Builds node trees from baked data. Build creates a node, fills in its fields, attaches
 * components by type name and then does the same for its children. Instantiate wakes the
 * components only after the whole tree is built, so they can find each other.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>

namespace confetti {
namespace {

struct KnownClasses {
    // The engine's classes come first and MakeComponent takes the first match, so a class added
    // later under the same name is not reached.
    std::vector<ComponentClass> all{EngineComponents().begin(), EngineComponents().end()};
};

std::unique_ptr<Component> MakeComponent(std::string_view type)
{
    for (const ComponentClass& known : Engine::System<KnownClasses>().all)
        if (known.name == type)
            return known.make();
    return nullptr;
}

}

std::shared_ptr<const Prefab> Prefab::Load(const std::string& path)
{
    const Data root = Resources::ReadData(path + ".prefab");
    return root ? std::make_shared<Prefab>(root) : nullptr;
}

void Prefab::AddClasses(std::span<const ComponentClass> classes)
{
    auto& all = Engine::System<KnownClasses>().all;
    all.insert(all.end(), classes.begin(), classes.end());
}

Node* Prefab::Instantiate(Node* parent) const
{
    Node* node = Build(root, parent);
    node->WakeTree();
    return node;
}

Node* Prefab::Build(const Data& data, Node* parent)
{
    Node* node = Node::Create(data["name"].String(), parent);
    node->tag = data["tag"].String();
    // Without a layer of its own a node takes its parent's, including that of the parent passed to
    // Instantiate.
    if (const Data layer = data["layer"])
        node->layer = Layer::Named(layer.String());
    else if (parent)
        node->layer = parent->layer;
    node->SetLocalPosition(data["position"].AsVec3());
    node->SetLocalAngles(data["rotation"].AsVec3());
    node->SetLocalScale(data["scale"].AsVec3(Vec3(1)));
    // No component is attached yet, so setting this runs no component hooks.
    node->SetActive(data["active"].Bool(true));

    for (const Data& members : data["components"].Items()) {
        const std::string type = members["type"].String();
        // An unknown type costs only that component; the rest of the node is still built. The
        // enabled flag and the data are both in place before WakeTree runs.
        if (auto made = MakeComponent(type)) {
            Component* component = node->Attach(std::move(made));
            component->SetEnabled(members["enabled"].Bool(true));
            component->Load(members);
        } else {
            Log::Error("{} has a component of the unknown type \"{}\"", node->Path(), type);
        }
    }
    for (const Data& child : data["children"].Items())
        Build(child, node);
    return node;
}

Node* Instantiate(const std::string& path, Node* parent)
{
    // Resources keeps a null result too, so a missing prefab is not read again, though each call
    // logs the error.
    if (const auto prefab = Resources::Load<Prefab>(path))
        return prefab->Instantiate(parent);
    Log::Error("there is no prefab \"{}\"", path);
    return Node::Create(path, parent);
}

}
