/*
 * Links the ring table, the ring maker panel and the finished rings through events. A tap on the
 * table opens the panel or toggles a bulb. GENERATE_CUSTOM_RING makes the table spawn a ring unit,
 * and UPDATE_RING_FACADE then hands that ring its sprites and their local offsets.
 */
#include "props/makeup-room/Rings.h"

#include "framework/panels/GUIModule.h"

namespace confetti {
namespace {

constexpr int RING_TMPL_UNIT_ID = 15124;
constexpr Vec2 RING_DROP_OFFSET{-1.5f, -1.2f};
constexpr int RingMadeSound = 24003;

}

void MakeupRoomRing_CB::AddEvent()
{
    OnOwnTap(&MakeupRoomRing_CB::OnClickHandle);
    Listen(ZQGameEvent::GENERATE_CUSTOM_RING, this, &MakeupRoomRing_CB::MakeRing);
}

void MakeupRoomRing_CB::OnClickHandle(const TamuGesture& gesture)
{
    if (gesture.Holds(colRing))
        Gui().ShowPanel(UIPanelID::RingMaker);
    else
        Lights.Toggle(gesture.FirstCollider);
}

void MakeupRoomRing_CB::MakeRing(const SpritePtr& gem, Vec2 gemOffset, const SpritePtr& setting, Vec2 settingOffset)
{
    const Vec2 position = Vec2(colRing->GetNode()->Position()) + RING_DROP_OFFSET;
    const ITamuUnit* ring = SpawnUnit(RING_TMPL_UNIT_ID, position);
    if (!ring)
        return;
    // The index goes first because RingTemplate_CB takes this event through OnOwn: the ring with
    // that index gets the four values after it, and rings made earlier keep their looks.
    Dispatch(ZQGameEvent::UPDATE_RING_FACADE, {ring->UnitIndex(), gem, gemOffset, setting, settingOffset});
    PlayStarEffAtPos(position);
    PlaySound(RingMadeSound);
    // The counter below is a surface, not a catcher, which a plain drop would pass to fall to the floor.
    LetGo(*ring);
}

void RingTemplate_CB::AddEvent()
{
    OnOwn(ZQGameEvent::UPDATE_RING_FACADE, &RingTemplate_CB::ShowParts);
}

void RingTemplate_CB::ShowParts(const SpritePtr& gem, Vec2 gemOffset, const SpritePtr& setting, Vec2 settingOffset)
{
    spAddon1->sprite = gem;
    spAddon1->GetNode()->SetLocalXY(gemOffset);
    spAddon2->sprite = setting;
    spAddon2->GetNode()->SetLocalXY(settingOffset);
}

}
