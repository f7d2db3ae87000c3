#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider2D.h"

namespace confetti {

std::span<const ComponentClass> EngineComponents()
{
    static const std::vector<ComponentClass> classes = {
        ComponentClass::Of<AudioSource>("AudioSource"),

        // Drawing

        // Animation

        // Colliders
        ComponentClass::Of<BoxCollider2D>("BoxCollider2D"), ComponentClass::Of<CircleCollider2D>("CircleCollider2D"),
        ComponentClass::Of<PolygonCollider2D>("PolygonCollider2D"),

        // UI
    };
    return classes;
}

}
