#include "engine/core/Prefab.h"

namespace confetti {

std::span<const ComponentClass> EngineComponents()
{
    static const std::vector<ComponentClass> classes = {
        // Drawing

        // Animation

        // Colliders

        // UI
    };
    return classes;
}

}
