#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"

namespace confetti {

std::span<const ComponentClass> EngineComponents()
{
    static const std::vector<ComponentClass> classes = {
        ComponentClass::Of<AudioSource>("AudioSource"),

        // Drawing
        ComponentClass::Of<Camera>("Camera"), ComponentClass::Of<SortingGroup>("SortingGroup"),
        ComponentClass::Of<SpriteMask>("SpriteMask"), ComponentClass::Of<SpriteRenderer>("SpriteRenderer"),
        ComponentClass::Of<TextMesh>("TextMesh"), ComponentClass::Of<Tint>("Tint"),

        // Animation

        // Colliders
        ComponentClass::Of<BoxCollider2D>("BoxCollider2D"), ComponentClass::Of<CircleCollider2D>("CircleCollider2D"),
        ComponentClass::Of<PolygonCollider2D>("PolygonCollider2D"),

        // UI
    };
    return classes;
}

}
