/*
 * Runs the toys of the cathedral scene: a curtain that hides shelves, banners that wave, pipes
 * that give off particles, chandeliers that switch, and a floor piece that follows a table. Each
 * hooks its taps or game events up in AddEvent or overrides a handler of its base class.
 * Animations that must end before the next begins are routines, and the handle of a running one is
 * what makes further taps wait.
 */
#include "props/cathedral/CathedralToys.h"

#include "engine/animation/ParticleSystem.h"

namespace confetti {
namespace {

constexpr int CurtainSlidesSound = 20002;
/// The shelves behind the curtain, and where they wait while it is closed.
constexpr int RelatedUnitIds[] = {11003, 11004, 11005, 11010, 11011};
// Closed shelves are moved far away and not switched off, so their active state is left alone.
constexpr Vec3 HidePos{-10000, 0, 0};

constexpr const char* FLAG_IDLE_ANIM = "hd";
constexpr const char* FLAG_CLICK_ANIM = "dj1";

}

// The curtain

void CathedralCurtain_CB::AddEvent()
{
    OnFirstEntry(&CathedralCurtain_CB::OnSceneLoadedHandle);
    OnOwnTap(&CathedralCurtain_CB::OnClickCurtainHandle);
}

void CathedralCurtain_CB::OnSceneLoadedHandle()
{
    // The home positions must be noted before SetOpen moves the shelves, or the hiding place would
    // become their home. Shelves that are not in the scene are skipped.
    for (const int id : RelatedUnitIds)
        if (const ITamuUnit* shelf = Neighbour(id))
            RelatedUnits.push_back({shelf->TrsTamu(), shelf->TrsTamu()->Position()});
    SetOpen(false);
}

void CathedralCurtain_CB::OnClickCurtainHandle()
{
    // The open curtain's node doubles as the state, so there is no separate flag to keep in step.
    SetOpen(!goOn->ActiveSelf());
    PlaySound(CurtainSlidesSound);
}

void CathedralCurtain_CB::SetOpen(bool open)
{
    goOn->SetActive(open);
    goOff->SetActive(!open);
    for (const Shelf& shelf : RelatedUnits)
        shelf.node->SetPosition(open ? shelf.home : HidePos);
}

// The banners

void CathedralFlag_CB::AddEvent()
{
    OnOwnTap([this] {
        // A tap during a wave is ignored, so the clip is not restarted halfway.
        if (!waving.IsRunning())
            waving = Run(Wave());
    });
}

void CathedralFlag_CB::Init()
{
    dbAnim->Play(FLAG_IDLE_ANIM);
}

Routine CathedralFlag_CB::Wave()
{
    dbAnim->Play(FLAG_CLICK_ANIM, 1);
    co_await dbAnim->Finished(FLAG_CLICK_ANIM);
    // The idle clip is blended in only after the single wave has finished.
    dbAnim->FadeIn(FLAG_IDLE_ANIM);
}

// The pipes

void CathedralPipes_CB::AddEvent()
{
    OnOwnTap([this] { SetEffState(!effState); });
}

void CathedralPipes_CB::SetEffState(bool playing)
{
    effState = playing;
    for (ParticleSystem* notes : goEff->GetAllInChildren<ParticleSystem>())
        notes->SetPlaying(playing);
}

// The chandeliers

void CathedralTopLight_CB::InitLightState()
{
    ShowLight(ShowState());
    // Starts directly in the resting clip, with no transition.
    dbAnim->Play(NameOf(ShowState() ? Lit : Dark));
}

void CathedralTopLight_CB::ClickHandle()
{
    // Taps are dropped until the last transition has ended, so two switches never drive the
    // animation at once.
    if (!switching.IsRunning())
        ClickChangeLightIntensity_CB::ClickHandle();
}

void CathedralTopLight_CB::ChangeStat(bool lit)
{
    // The light changes at once, while the animation catches up.
    ShowLight(lit);
    switching = Run(lit ? Switch(LightUp, Lit) : Switch(GoOut, Dark));
}

Routine CathedralTopLight_CB::Switch(Clip transition, Clip rest)
{
    dbAnim->Play(NameOf(transition), 1);
    co_await dbAnim->Finished(NameOf(transition));
    dbAnim->FadeIn(NameOf(rest));
}

// The floor under the altar

void CathedralFrontTableSyncPos_CB::AddEvent()
{
    Listen(ZQGameEvent::INIT_CATHEDRAL_FRONTTABLE_POS, this, [this](Node* table) { Run(Follow(table)); });
    Listen(ZQGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE, this, [this](bool up) { TrsTamu()->SetActive(up); });
}

Routine CathedralFrontTableSyncPos_CB::Follow(Ref<Node> targetNode)
{
    // The gap at the start is kept: with the table at x 5 and this at 3 it is 2, so when the table
    // moves to 6 this goes to 4.
    const Vec3 offset = targetNode->Position() - TrsTamu()->Position();
    // The Ref turns false when the table is destroyed, which ends the routine.
    while (targetNode) {
        TrsTamu()->SetPosition(targetNode->Position() - offset);
        co_await NextFrame();
    }
}

}
