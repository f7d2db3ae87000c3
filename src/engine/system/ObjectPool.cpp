/*
 * Keeps the instances of a prefab under one root node and hands out spares before it makes new
 * ones. Despawn switches an instance off and stacks it as a spare, and starts Cull when there are
 * too many.
 */
#include "engine/system/ObjectPool.h"

#include "engine/core/World.h"

namespace confetti {

ObjectPool::ObjectPool(std::string name, std::shared_ptr<const Prefab> source, PoolSettings settings)
    : prefab(std::move(source)), settings(settings), root(Node::Create(std::move(name)))
{
    World::KeepAcrossScenes(root);
    for (int i = 0; prefab && i < settings.preload; ++i)
        Despawn(prefab->Instantiate(root));
}

ObjectPool::~ObjectPool()
{
    if (root)
        root->Destroy();
}

Node* ObjectPool::Spawn()
{
    if (!root || !prefab)
        return nullptr;
    // With no spares left, the root's children count as those that are out.
    if (spare.empty())
        return std::ssize(root->Children()) < settings.limit ? prefab->Instantiate(root) : nullptr;
    Node* instance = spare.back();
    spare.pop_back();
    instance->SetActive(true);
    return instance;
}

void ObjectPool::Despawn(Node* instance)
{
    // Being active marks an instance as out, so despawning it twice does not make it spare twice.
    if (!root || !instance || !instance->ActiveSelf())
        return;
    instance->SetActive(false);
    spare.emplace_back(instance);
    if (SpareCount() > settings.cullAbove && !culling.IsRunning())
        culling = StartRoutine(this, Cull());
}

Routine ObjectPool::Cull()
{
    while (SpareCount() > settings.cullAbove) {
        co_await Seconds(settings.cullDelay);
        // The count is checked again after the wait, as spares may have been spawned meanwhile.
        for (int i = 0; i < settings.cullPerPass && SpareCount() > settings.cullAbove; ++i) {
            spare.back()->Destroy();
            spare.pop_back();
        }
    }
}

}
