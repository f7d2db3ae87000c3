/*
 * Gives the engine's own component classes as one list, in which each entry ties a C++ type to a
 * text name. The list is built on the first call and kept until the program ends, and later calls
 * return a view of the same entries. The names are written out by hand, so renaming a class does
 * not change its name here, and the two can differ: ClipVideoPlayer goes by "VideoPlayer".
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace confetti {

std::span<const ComponentClass> EngineComponents()
{
    // The vector has to be static because the returned span owns nothing; over an ordinary local
    // it would point to destroyed entries. A local static is initialised once, even if two threads
    // make the first call together.
    static const std::vector<ComponentClass> classes = {
        ComponentClass::Of<AudioSource>("AudioSource"),

        // Drawing
        ComponentClass::Of<Camera>("Camera"),
        ComponentClass::Of<SortingGroup>("SortingGroup"),
        ComponentClass::Of<SpriteMask>("SpriteMask"),
        ComponentClass::Of<SpriteRenderer>("SpriteRenderer"),
        ComponentClass::Of<TextMesh>("TextMesh"),
        ComponentClass::Of<Tint>("Tint"),

        // Animation
        ComponentClass::Of<Animator>("Animator"),
        ComponentClass::Of<Armature>("Armature"),
        ComponentClass::Of<ClipVideoPlayer>("VideoPlayer"),
        ComponentClass::Of<ParticleSystem>("ParticleSystem"),

        // Colliders
        ComponentClass::Of<BoxCollider2D>("BoxCollider2D"),
        ComponentClass::Of<CircleCollider2D>("CircleCollider2D"),
        ComponentClass::Of<PolygonCollider2D>("PolygonCollider2D"),

        // UI
        ComponentClass::Of<RectTransform>("RectTransform"),
        ComponentClass::Of<Canvas>("Canvas"),
        ComponentClass::Of<CanvasScaler>("CanvasScaler"),
        ComponentClass::Of<CanvasGroup>("CanvasGroup"),
        ComponentClass::Of<RectMask>("RectMask"),
        ComponentClass::Of<Image>("Image"),
        ComponentClass::Of<RawImage>("RawImage"),
        ComponentClass::Of<Text>("Text"),
        ComponentClass::Of<EmptyGraphic>("EmptyGraphic"),
        ComponentClass::Of<Button>("Button"),
        ComponentClass::Of<Toggle>("Toggle"),
        ComponentClass::Of<PressEffect>("PressEffect"),
        ComponentClass::Of<ScrollRect>("ScrollRect"),
        ComponentClass::Of<HorizontalLayout>("HorizontalLayout"),
        ComponentClass::Of<VerticalLayout>("VerticalLayout"),
        ComponentClass::Of<GridLayout>("GridLayout"),
    };
    // The vector is const and cannot grow, so its entries stay put and spans given out earlier
    // remain valid.
    return classes;
}

}
