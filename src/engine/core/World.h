#pragma once

#include "engine/core/Node.h"

#include <functional>
#include <map>

namespace confetti {

/// All the nodes that there are. It calls their components' hooks and replaces one scene with the next.
class World final : public Object {
public:
    World();
    static World& Get();

    const std::vector<Node*>& Roots() const { return roots; }
    /// The first active node with that tag.
    Node* FindWithTag(std::string_view tag) const;

    /// The first T on an active node.
    template <class T>
    T* FindComponent() const
    {
        for (Node* root : roots)
            for (T* found : root->GetAllInChildren<T>())
                if (found->GetNode()->ActiveInHierarchy())
                    return found;
        return nullptr;
    }

    /// Says what makes the nodes of the scene of that name.
    void DefineScene(std::string name, std::function<void()> build);
    /// At the end of the step, destroys every root that is not kept and builds that scene.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName; }
    /// Lets a root live through scene loads.
    static void KeepAcrossScenes(Node* root) { root->survivesSceneLoads = true; }

    void DestroyAll();

private:
    friend class Component;
    friend class Node;

    void Enrol(Component& component);
    void RunStarts();
    void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)());
    void TellFocus(bool focus);
    void SwitchScene();

    std::vector<Node*> roots;
    std::vector<Ref<Component>> unstarted, updating, animating;
    std::map<std::string, std::function<void()>> scenes;
    std::string sceneName, nextScene;
};

}
