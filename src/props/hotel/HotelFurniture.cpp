/*
 * Runs the hotel's two-look furniture, its chandelier and its rocking chair. A tap on a curtain or
 * drawer goes through the virtual click handler to Turn, and from there to the virtual
 * ChangeCurtainState, where the drawers add their own effects. The chair checks its seats each
 * frame, and the seats in turn read its sway each frame to move along.
 */
#include "props/hotel/HotelFurniture.h"

#include "framework/panels/GUIModule.h"
#include "framework/timing/KelvoHelper.h"
#include "interact/UnitDict.h"
#include "screens/UICathedralTips.h"
#include "services/AnalyticsModule.h"

namespace confetti {
namespace {

constexpr int ChairCreaksSound = 23011;

constexpr int ChairUnit = 14091;
constexpr int LeftSeatUnit = 14092;
constexpr int RightSeatUnit = 14093;

constexpr const char* ROCK_ANIM_NAME = "hd";
constexpr const char* LIT_ANIM_NAME = "hd";
constexpr const char* DARK_ANIM_NAME = "mo";

}

// The curtain and the drawers

void HotelCurtain_CB::AddEvent()
{
    // Goes through the virtual method, so the bed's drawer hides its holder from the start too.
    OnFirstEntry([this] { ChangeCurtainState(false); });
    OnOwnTap(&HotelCurtain_CB::OnClickCurtainHandle);
}

void HotelCurtain_CB::Turn(bool on)
{
    if (on == isOn)
        return;
    ChangeCurtainState(on);
    // The first sound is for on, the second for off. A row with one sound is therefore silent when
    // turning off.
    const std::size_t entry = on ? 0 : 1;
    if (entry < CustomBehaviourCfg.relatedIntVals.size())
        PlaySound(CustomBehaviourCfg.relatedIntVals[entry]);
}

void HotelCurtain_CB::ChangeCurtainState(bool on)
{
    isOn = on;
    goOn->SetActive(on);
    goOff->SetActive(!on);
}

void HotelDrawerCover_CB::ChangeCurtainState(bool on)
{
    HotelCurtain_CB::ChangeCurtainState(on);
    if (const ITamuUnit* relatedHolder = Neighbour(CustomBehaviourCfg.relatedIntVal))
        relatedHolder->TrsTamu()->SetActive(on);
    AnalyticsModule::Hotel_BedDrawerTimes();
}

void HotelDrawerRight_CB::OnClickCurtainHandle(const TamuGesture& gesture)
{
    // Tested first, because the roll lies within the "on" look and a touch may hold both.
    // Otherwise a tap on it could close the drawer.
    if (gesture.Holds(colRoll))
        Gui().ShowPanel(UIPanelID::CathedralTips, UICathedralTips::DTips{UICathedralTips::HotelDrawing});
    else if (gesture.Holds(colOn) || gesture.Holds(colOff))
        Turn(gesture.Holds(colOff));
}

void HotelDrawerRight_CB::ChangeCurtainState(bool on)
{
    HotelCurtain_CB::ChangeCurtainState(on);
    AnalyticsModule::Hotel_BedDrawerTimes();
}

// The chandelier

void HotelCenterLight_CB::ChangeStat(bool lit)
{
    ShowLight(lit);
    dbLight->Play(lit ? LIT_ANIM_NAME : DARK_ANIM_NAME);
}

// The rocking chair

void HotelRockChair_CB::AddEvent()
{
    OnFirstEntry([this] {
        holderA = Neighbour(LeftSeatUnit);
        holderB = Neighbour(RightSeatUnit);
    });
    // Applied even if nothing has changed: StateReset stops the creak but leaves isRocking as it
    // was.
    OnEveryEntry([this] {
        ifNotCurSceneShow = false;
        SetRocking(IsOccupied());
    });
    // Polled, so a seat needs no event when it is taken or left. The flag keeps the creak from
    // starting again after the scene is left.
    EveryFrame(this, [this] {
        if (!ifNotCurSceneShow && IsOccupied() != isRocking)
            SetRocking(!isRocking);
    });
}

void HotelRockChair_CB::Init()
{
    SetRocking(false);
    // Measured after the clip is held, so Sway counts from that pose.
    BoneOringinPos = dbAnim->BonePosition(Role1Bone);
}

void HotelRockChair_CB::StateReset()
{
    TamuCustomDecoratorBase::StateReset();
    ifNotCurSceneShow = true;
    chairClip.Stop();
}

// A seat that wasn't found, or isn't looked up yet, counts as empty.
bool HotelRockChair_CB::IsOccupied() const
{
    const auto isTaken = [](const ITamuUnit* seat) { return seat && seat->ContainedUnits().Count() > 0; };
    return isTaken(holderA) || isTaken(holderB);
}

void HotelRockChair_CB::SetRocking(bool rock)
{
    isRocking = rock;
    if (rock) {
        chairClip.Start(ChairCreaksSound);
        dbAnim->Play(ROCK_ANIM_NAME);
    } else {
        chairClip.Stop();
        dbAnim->Hold(ROCK_ANIM_NAME);
    }
}

void HotelRockChairPosSync_CB::AddEvent()
{
    OnFirstEntry(&HotelRockChairPosSync_CB::FollowChair);
}

void HotelRockChairPosSync_CB::FollowChair()
{
    const ITamuUnit* chair = Neighbour(ChairUnit);
    const Ref<HotelRockChair_CB> rockChair = chair ? chair->As<HotelRockChair_CB>() : nullptr;
    // The starting place is captured once and the sway added to it afresh. A seat at x = 3 with a
    // sway of 0.2 stands at 3.2 however many frames pass, where adding to its current place would
    // let it drift.
    EveryFrame(this, [this, rockChair, origin = Vec2(TrsTamu()->Position())] {
        if (rockChair && IsInShownScene())
            TrsTamu()->SetXY(origin + rockChair->Sway());
    });
}

}
