#pragma once

#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

#include <limits>

namespace confetti {

struct PoolSettings {
    int preload = 0;
    /// Spawn gives nothing while this many are out.
    int limit = std::numeric_limits<int>::max();
    /// Spare instances beyond this number are destroyed, a few at a time.
    int cullAbove = std::numeric_limits<int>::max();
    float cullDelay = 5;
    int cullPerPass = 1;
};

/// Instances of one prefab that are switched off and used again instead of being destroyed. They live through
/// scene loads and end with the pool.
class ObjectPool final : public Object {
public:
    ObjectPool(std::string name, std::shared_ptr<const Prefab> prefab, PoolSettings settings);
    ObjectPool(const ObjectPool&) = delete;
    ~ObjectPool() override;

    Node* Spawn();
    void Despawn(Node* instance);
    int SpareCount() const { return static_cast<int>(spare.size()); }

private:
    Routine Cull();

    std::shared_ptr<const Prefab> prefab;
    PoolSettings settings;
    Ref<Node> root;
    std::vector<Ref<Node>> spare;
    RoutineHandle culling;
};

}
