/*
 * Keeps cups full or empty and shows which they are. A pour is matched first by unit id and then
 * by collider. SetWaterState drops what is no change and passes the rest to the virtual
 * ChangeWaterState, where each class calls its base before it draws. To be drunk, a dragged cup
 * looks for a mouth and dispatches START_DRINK; it empties when TRIGGER_UNIT_BEEN_EATEN comes for
 * it.
 */
#include "behaviours/Containers.h"

#include "engine/render/Camera.h"
#include "framework/AssetbundleModule.h"
#include "framework/Extensions.h"
#include "framework/audio/Sounds.h"
#include "holders/TamuHolderRoleNew.h"

namespace confetti {
namespace {

constexpr float SmokeScale = 0.5f;
/// From the finger to where a cup looks for a mouth, in pixels.
constexpr Vec2 ScreenOffset{0, 100};

constexpr const char* IMG_AB_NAME = "images/tamuscene/lawn/";
constexpr std::pair<int, const char*> JuiceColorDict[] = {
    {Fruit::Orange, "Cao_shiwu_49"}, {Fruit::Apple, "Cao_shiwu_44"},  {Fruit::Kiwi, "Cao_shiwu_44"},
    {Fruit::Grapes, "Cao_shiwu_51"}, {Fruit::Banana, "Cao_shiwu_50"},
};

/// Null for a drink that is no juice.
SpritePtr LoadJuiceSprite(int juiceId)
{
    for (const auto& [id, name] : JuiceColorDict)
        if (id == juiceId)
            return AssetbundleModule::LoadAsset<Sprite>(std::string(IMG_AB_NAME) + name);
    return nullptr;
}

}

void TamuDraggerWaterContainer::AddEvent()
{
    Listen(ZQGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER, this,
           [this](const std::vector<int>& unitIds, const Collider2D* collider, int contentId) {
               // Cups that share a unit id all pass this test; FullfillHandle then tells them
               // apart by the collider.
               if (Contains(unitIds, UnitId()))
                   FullfillHandle(collider, contentId);
           });
}

void TamuDraggerWaterContainer::SetWaterState(EWaterState value)
{
    // Without the second test, a stream that keeps hitting a full cup would repeat the smoke and
    // the sound.
    if (value == EWaterState::Invalid || value == waterState)
        return;
    ChangeWaterState(value, true);
    if (value == EWaterState::Full)
        PlaySound(Sound::CupFilled);
}

void TamuDraggerWaterContainer::FullfillHandle(const Collider2D* collider, int)
{
    if (Owns(collider))
        SetWaterState(EWaterState::Full);
}

void TamuDraggerWCShowhide::Init()
{
    // Must come first: the base's Init sets the first state, and drawing that already uses spFull.
    InitNodes();
    TamuDraggerWaterContainer::Init();
}

void TamuDraggerWCShowhide::ChangeWaterState(EWaterState value, bool ifEff)
{
    TamuDraggerWaterContainer::ChangeWaterState(value, ifEff);
    spFull->GetNode()->SetActive(value == EWaterState::Full);
    if (ifEff)
        PlaySmokeEffAtPos(spFull->GetNode()->Position(), SmokeScale);
}

void TamuDraggerDrinkableWCShowhide::AddEvent()
{
    TamuDraggerWCShowhide::AddEvent();
    OnOwn(EGameEvent::TRIGGER_UNIT_BEEN_EATEN, [this] { SetWaterState(EWaterState::Empty); });
}

void TamuDraggerDrinkableWCShowhide::OnDragMoved(const TamuGesture& gesture)
{
    // Probe casts on one frame in ten, so a mouth may be noticed a few frames late. The first one
    // found ends the search.
    for (const RaycastHit2D& hit : Probe(Interact().TamuCam().ScreenToWorld(gesture.ScreenPos + ScreenOffset))) {
        const TamuHolderRoleNew* role = TamuHolderRoleNew::WithBodyPart(hit.collider);
        if (role && role->Body().IsHoveringOnMouth(hit.collider) && BeenEatenEventValid()) {
            Dispatch(EGameEvent::START_DRINK, {&role->Body(), UnitIndex()});
            return;
        }
    }
}

void TamuDraggerJuiceCup::InitState()
{
    curJuiceId = DraggerBehaviourCfg.relatedIntVal;
    // Calls ChangeWaterState directly, so that the first state comes with no smoke and no sound.
    ChangeWaterState(curJuiceId == 0 ? EWaterState::Empty : EWaterState::Full, false);
}

void TamuDraggerJuiceCup::ChangeWaterState(EWaterState value, bool ifEff)
{
    TamuDraggerDrinkableWCShowhide::ChangeWaterState(value, ifEff);
    spFull->sprite = value == EWaterState::Full ? LoadJuiceSprite(curJuiceId) : nullptr;
}

/// A glass that is full goes on showing the juice that it has.
void TamuDraggerJuiceCup::FullfillHandle(const Collider2D* collider, int contentId)
{
    if (!Owns(collider))
        return;
    // Stored before the state changes, because ChangeWaterState picks the sprite by this id.
    curJuiceId = contentId;
    SetWaterState(EWaterState::Full);
}

}
