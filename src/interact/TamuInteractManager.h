#pragma once

#include "engine/core/Signal.h"
#include "interact/ITamuUnit.h"

#include <map>

namespace confetti {

class Camera;
class ISceneHud;
class PlayCamera;
struct Gesture;
struct TamuUnitSaveData;

/// The play world. It owns the scenes and every unit, and turns touches into gestures on units.
class TamuInteractManager final : public Object {
public:
    static constexpr Vec3 OriginSceneOffset{0, 0, 10};

    TamuInteractManager();
    ~TamuInteractManager() override;
    static TamuInteractManager& Instance();

    /// Makes the world's root and begins to take touches. Later calls do nothing.
    void Init();
    Node* TamuRoot() const { return tamuRoot; }
    Camera& TamuCam() const;
    PlayCamera& CameraRig() const { return *playCamera; }

    /// Shows that scene, which it builds on the first visit, and parks the one that was shown.
    void ChangeToScene(int sceneId);
    /// Null before the first.
    AbsTamuScene* CurScene() const { return curScene; }

    /// Takes a new unit, by its outermost layer.
    ITamuUnit* AddUnit(std::unique_ptr<ITamuUnit> unit);
    /// Ends a unit, and all that it carries. An unknown one is ignored.
    void DisposeUnit(TamuIndex index);
    ITamuUnit* FindUnit(TamuIndex index) const;
    /// The first that was made from that row, in whatever scene.
    ITamuUnit* FindUnitById(int unitId) const;
    /// Oldest first.
    std::vector<ITamuUnit*> AllUnits() const;
    /// The unit of the shown scene whose collider that is.
    ITamuUnit* OwnerOf(const Collider2D* collider) const;

    /// The first colliders at that point of the world, front to back.
    static Hits Raycast(const Ray& ray);
    /// What a touch at that screen point may select, topmost unit first.
    HitPairs Pick(Vec2 screenPoint) const;
    /// The record of a finger that is down, or null.
    TamuGesture* GestureOf(int finger);
    /// Lets go of all that is held and lands all that falls, now. Fingers that stay down do nothing more.
    void SettleScene();

    /// Every listener hears every finger. A drag ends before its click.
    Signal<TamuGesture&> TouchStartEvent, ClickEvent, DragStartEvent, DraggingEvent, DragEndEvent;

    /// The screen around the scene, for as long as it lives.
    template <class Panel>
    void SetHud(Panel* panel)
    {
        hud = panel;
        hudOwner = panel;
    }
    /// Null while there is none, which counts as a closed strip.
    ISceneHud* Hud() const { return hudOwner ? hud : nullptr; }

private:
    struct Touch {
        TamuGesture gesture;
        bool down = false;
        bool dragging = false;
    };

    void ListenToScreens();
    void ListenToFingers();
    void ParkScene(int nextSceneId);
    void LoadScene(const tamuSceneItem& cfg);
    void CountSceneForReview();

    void OnTouchStart(const Gesture& finger);
    void OnDragStart(const Gesture& finger);
    void OnDrag(const Gesture& finger);
    void OnDragEnd(const Gesture& finger);
    void OnTouchUp(const Gesture& finger);
    Touch* Follow(const Gesture& finger);
    void Pan(float deltaX, bool released);

    Ref<Node> tamuRoot, SceneRoot, HideSceneRoot;
    Ref<Camera> camera;
    std::unique_ptr<PlayCamera> playCamera;
    std::vector<TamuUnitSaveData> SaveProfile;
    std::map<int, std::unique_ptr<AbsTamuScene>> TamuSceneDict;
    AbsTamuScene* curScene = nullptr;
    std::map<TamuIndex, std::unique_ptr<ITamuUnit>> AllUnitDict;
    std::map<int, Touch> GestureDict;
    bool curSceneShowState = true;
    ISceneHud* hud = nullptr;
    Ref<Object> hudOwner;
};

inline TamuInteractManager& Interact()
{
    return TamuInteractManager::Instance();
}

}
