/*
 * Hooks the world into the engine's phases, so that components are started, updated and animated
 * in separate passes and a requested scene change waits for Cleanup. Enrol puts a component into
 * the lists that its kind calls for. The lists hold Refs, which turn empty when their component is
 * gone, and each pass drops such entries.
 */
#include "engine/core/World.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace confetti {

World::World()
{
    Engine& engine = Engine::Get();
    engine.On(Phase::Starts).Add(this, &World::RunStarts);
    engine.On(Phase::Updates).Add(this, [this] { RunHook(updating, &Component::Update); });
    engine.On(Phase::Animation).Add(this, [this] { RunHook(animating, &Component::Animate); });
    engine.On(Phase::Cleanup).Add(this, &World::SwitchScene);
    engine.FocusChanged.Add(this, &World::TellFocus);
}

World& World::Get()
{
    return Engine::System<World>();
}

Node* World::FindWithTag(std::string_view tag) const
{
    Node* found = nullptr;
    for (Node* root : roots)
        root->ForEach([&](Node& node) {
            // ForEach goes on after a match, so the check of found is what keeps the first one.
            if (!found && node.ActiveInHierarchy() && node.tag == tag)
                found = &node;
        });
    return found;
}

void World::DefineScene(std::string name, std::function<void()> build)
{
    scenes[std::move(name)] = std::move(build);
}

void World::LoadScene(std::string name)
{
    if (scenes.contains(name))
        nextScene = std::move(name);
    else
        Log::Error("there is no scene \"{}\"", name);
}

void World::SwitchScene()
{
    if (nextScene.empty())
        return;
    // Destroying a root changes roots, so the walk goes over a copy, whose Refs tell which nodes
    // are already gone.
    for (const Ref<Node>& root : std::vector<Ref<Node>>(roots.begin(), roots.end()))
        if (root && !root->survivesSceneLoads)
            root->Destroy();
    // The request is emptied before the build runs, so a LoadScene made while building is kept for
    // the next Cleanup.
    sceneName = std::exchange(nextScene, {});
    scenes[sceneName]();
}

void World::DestroyAll()
{
    while (!roots.empty())
        roots.back()->Destroy();
}

void World::Enrol(Component& component)
{
    component.started = !component.kind->starts;
    if (component.kind->starts)
        unstarted.emplace_back(&component);
    if (component.kind->updates)
        updating.emplace_back(&component);
    if (component.kind->animates)
        animating.emplace_back(&component);
}

void World::RunStarts()
{
    // What a Start makes is started in the same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i)
        if (Component* component = unstarted[i]; component && component->running) {
            component->started = true;
            component->Start();
        }
    // One that is not running yet stays listed and gets its Start in a later pass.
    std::erase_if(unstarted, [](const Ref<Component>& component) { return !component || component->started; });
}

void World::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)())
{
    std::erase_if(list, [](const Ref<Component>& component) { return !component; });
    // The count is fixed beforehand, so what a hook enrols waits for the next pass; indexing stays
    // valid when the list grows.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i]; component && component->running && component->started)
            (component->*hook)();
}

void World::TellFocus(bool focus)
{
    for (const Ref<Node>& root : std::vector<Ref<Node>>(roots.begin(), roots.end()))
        if (root)
            for (const auto& component : root->ComponentsInTree())
                if (component && component->running)
                    component->OnApplicationFocus(focus);
}

}
