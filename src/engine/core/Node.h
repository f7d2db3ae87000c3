#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace confetti {

/// A camera's mask says which layers it sees. The game may number more of them, up to 31.
namespace Layer {
inline constexpr int Default = 0;
inline constexpr int UI = 5;

/// The number of the layer of that name. A name that is new takes the next free number.
int Named(std::string_view name);
}

/// A named place in the world's tree, which carries components. y is up. Angles are degrees, anticlockwise about z,
/// and read back as they were set.
class Node final : public Object {
public:
    /// The world owns it until Destroy.
    static Node* Create(std::string name, Node* parent = nullptr);
    /// A copy of this node and all below it, with the same local placement.
    Node* Clone(Node* newParent = nullptr) const;
    /// Takes it and all below it out of the world at once. The memory lasts to the end of the step.
    void Destroy();

    std::string name;
    std::string tag;
    int layer = Layer::Default;

    Node* Parent() const { return parent; }
    /// Copy the list before destroying or moving children while walking it.
    const std::vector<Node*>& Children() const { return children; }
    /// Makes it the last child. A parent that is this node or below it is refused.
    void SetParent(Node* newParent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the node itself too.
    bool IsWithin(const Node* ancestor) const;

    /// The node at a path such as "base/lid", active or not. "" and "." are this node and ".." its parent.
    Node* Find(std::string_view path) const;
    /// For nodes that the code cannot do without: a miss is a logged error, and gives a new empty node.
    Node* Need(std::string_view path);
    /// From the root, for messages.
    std::string Path() const;

    /// Visits this node and all below it, parents first.
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        visit(*this);
        for (std::size_t i = 0; i < children.size(); ++i)
            children[i]->ForEach(visit);
    }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    Vec3 LocalPosition() const { return localPosition; }
    Vec3 LocalAngles() const { return localAngles; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalAngles(Vec3 angles);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    /// These two keep z.
    void SetLocalXY(Vec2 position) { SetLocalPosition({position, localPosition.z}); }
    void SetXY(Vec2 position) { SetPosition({position, Position().z}); }
    Vec3 Angles() const;
    void SetAngles(Vec3 angles);
    /// The product of the scales down to here.
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * glm::vec4(localPoint, 1)); }
    /// Along an axis that is scaled to nothing the answer is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    template <class T, class... Args>
    T* Add(Args&&... args)
    {
        auto* component = static_cast<T*>(Attach(Component::Make<T>(std::forward<Args>(args)...)));
        static_cast<Component*>(component)->Wake();
        return component;
    }

    /// The first component that is a T, which may also be an interface.
    template <class T>
    T* Get() const
    {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T* GetOrAdd()
    {
        T* found = Get<T>();
        return found ? found : Add<T>();
    }

    /// The T of the node at that path, if there is one.
    template <class T>
    T* Find(std::string_view path) const
    {
        const Node* node = Find(path);
        return node ? node->Get<T>() : nullptr;
    }

    /// Like Find, but a miss is a logged error.
    template <class T>
    T* Need(std::string_view path = {}) const
    {
        T* found = Find<T>(path);
        if (!found)
            ReportMissing(path);
        return found;
    }

    /// The first T on this node or below it, active or not.
    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i)
            found = children[i]->GetInChildren<T>();
        return found;
    }

    /// Every T on this node and below it, active or not, parents first.
    template <class T>
    std::vector<T*> GetAllInChildren()
    {
        std::vector<T*> all;
        ForEach([&all](Node& node) {
            for (const auto& component : node.components)
                if (auto* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
        });
        return all;
    }

    /// The nearest T on this node or above it.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    void Remove(Component* component);

    /// What draws, masks or sorts at this node. These are listed apart so that drawing
    /// does not have to ask every component what it is.
    std::vector<Component*> visuals;

private:
    friend class Prefab;
    friend class World;

    Node() = default;

    Component* Attach(std::unique_ptr<Component> component);
    Node* CopyTree(Node* newParent) const;
    void WakeTree();
    std::vector<Node*>& Siblings() const;
    std::vector<Ref<Component>> ComponentsInTree();
    void RefreshActivity();
    void Moved();
    void ReportMissing(std::string_view path) const;

    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{0};
    Vec3 localAngles{0};
    Vec3 localScale{1};
    mutable Mat4 world{1};
    mutable bool worldStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool survivesSceneLoads = false;
    bool dying = false;
};

}
