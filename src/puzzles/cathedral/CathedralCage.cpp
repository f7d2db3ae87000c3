/*
 * Opens a cage once six diamonds have been used, and lets out what it holds. The last diamond
 * starts Open, which records the puzzle event and then dispatches UPDATE_CATHEDRAL_CAGE_STATE; on
 * that the bouquet's picture gives way to a spawned unit and the particles run for a while.
 * IsCageOpen reads the recorded event, and by it the back and the bouquet choose their state on
 * first entry and the stand decides whether to give anything. The bars choose theirs from the
 * diamonds used.
 */
#include "puzzles/cathedral/CathedralCage.h"

#include "behaviours/TamuDraggerDecorator.h"
#include "engine/animation/Tween.h"
#include "puzzles/cathedral/CathedralDoors.h"
#include "puzzles/cathedral/CathedralSounds.h"
#include "services/AnalyticsModule.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr int Diamonds[] = {Piece::CathedralDiamond, Piece::MakeupRoomDiamond, Piece::LawnDiamond,
                            Piece::ReadyRoomDiamond, Piece::SeashoreDiamond,   Piece::HotelDiamond};

constexpr int CoverUnitId = 11076;
constexpr int BouquetUnitId = 11078;
constexpr int GownUnitId = 120023;
constexpr int CrownUnitId = 130015;

constexpr float MOVE_DELTA_Y = 14;
constexpr float MOVE_DURATION = 4;
constexpr float ConfettiSeconds = 20;

bool AllDiamondsAreSet()
{
    return std::ranges::all_of(Diamonds, IsUsed);
}

}

// The bars

void CathedralCageCover_CB::AddEvent()
{
    OnFirstEntry(&CathedralCageCover_CB::OnSceneLoadedHandle);
    // A socket takes its diamond only while the locked door stands open. The order of the diamonds
    // does not matter, since the test is for the whole set.
    for (const int diamond : Diamonds)
        TakePiece(
            this, diamond, Keyhole(diamond), [this, diamond] { TriggerDiamond(diamond); },
            CathedralLockedDoor_CB::IsOpen);
}

void CathedralCageCover_CB::OnSceneLoadedHandle()
{
    for (const int diamond : Diamonds)
        if (IsUsed(diamond))
            ShowDiamond(diamond);
    TrsTamu()->SetActive(!AllDiamondsAreSet());
}

void CathedralCageCover_CB::TriggerDiamond(int diamond)
{
    ShowDiamond(diamond);
    PlaySmokeEffAtPos(Keyhole(diamond)->GetNode()->Position());
    // Relies on the diamond just placed counting as used by now; otherwise the sixth would not
    // open the cage.
    if (AllDiamondsAreSet())
        Run(Open());
}

void CathedralCageCover_CB::ShowDiamond(int diamond)
{
    Collider2D* keyhole = Keyhole(diamond);
    // A filled socket stops taking touches, both after a placing and when an entry restores it.
    keyhole->SetEnabled(false);
    keyhole->GetNode()->Need("diamond")->SetActive(true);
}

Collider2D* CathedralCageCover_CB::Keyhole(int diamond) const
{
    return Need<Collider2D>("keyhole/" + std::to_string(diamond));
}

Routine CathedralCageCover_CB::Open()
{
    // Recorded before the slide, so the cage counts as open from the start of the rise and not
    // from its end.
    Dispatch(ZQGameEvent::UPDATE_PUZZLE_EVENT_DATA,
             {EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED, PuzzleManager::VAL_TRUE});
    PlaySound(Sound::CageOpens);
    Dispatch(ZQGameEvent::UPDATE_CATHEDRAL_CAGE_STATE, true);
    AnalyticsModule::UnlockWeddingDress();

    Node* bars = TrsTamu();
    // The target is relative to where the bars stand: from a local y of 2 they rise to 16.
    co_await LocalMoveYTo(this, bars, bars->LocalPosition().y + MOVE_DELTA_Y, MOVE_DURATION).SetEase(Ease::OutSine);
    TrsTamu()->SetActive(false);
}

// The back

void CathedralCageBase_CB::AddEvent()
{
    OnFirstEntry([this] {
        const ITamuUnit* cover = Neighbour(CoverUnitId);
        // An open cage has no bars to follow, so the back is hidden at once. With no cover unit,
        // neither branch runs.
        if (cover && IsCageOpen())
            TrsTamu()->SetActive(false);
        else if (cover)
            Run(Follow(cover->TrsTamu()));
    });
}

Routine CathedralCageBase_CB::Follow(Ref<Node> cover)
{
    // Copies the position once a frame, and stops when the reference to the bars is empty.
    while (cover) {
        TrsTamu()->SetPosition(cover->Position());
        co_await NextFrame();
    }
}

// The stand

int CathedralCageShelf_CB::UnitIdAt(const Node& grip) const
{
    if (!grip.ActiveSelf() || !IsCageOpen() || !CathedralLockedDoor_CB::IsOpen())
        return Nothing;
    // Any grip not named "head" yields the gown, so a new grip needs a case here.
    return grip.name == "head" ? CrownUnitId : GownUnitId;
}

void CathedralCageShelf_CB::OnHandedOut(Node& grip, ITamuUnit& prize)
{
    DragOutSpawner::OnHandedOut(grip, prize);
    // UnitIdAt gives Nothing for an inactive grip, so hiding it is what stops a second copy.
    grip.SetActive(false);
}

void CathedralCageShelf_CB::ReOrder(int baseOrder, bool ifSaveOrder)
{
    // The crown goes round the stand: its back behind, its front before.
    int order = baseOrder + 1;
    // With a baseOrder of 10 the parts get 12, 13, 14 and 15, and the range saved is 11 to 15.
    for (const char* part : {"head", "bg", "head/fore", "clothes"})
        Need<Renderer>(part)->SetSortingOrder(++order);
    if (ifSaveOrder)
        SetRenderOrder({baseOrder + 1, order});
}

// The bouquet

void CathderalCageBouquet_CB::AddEvent()
{
    OnFirstEntry([this] { TrsTamu()->SetActive(!IsCageOpen()); });
    Listen(ZQGameEvent::UPDATE_CATHEDRAL_CAGE_STATE, this, &CathderalCageBouquet_CB::CagePuzzleSolvedHandle);
}

void CathderalCageBouquet_CB::CagePuzzleSolvedHandle()
{
    PlaySmokeEffAtPos(trsBouquet->Position());
    TrsTamu()->SetActive(false);
    // The new unit goes straight through the default end of a drag, as if just let go. If none was
    // spawned, only the picture is gone.
    if (const ITamuUnit* bouquet = SpawnUnit(BouquetUnitId, trsBouquet->Position()))
        bouquet->As<TamuDraggerDecorator>()->OnDragEndDefault();
}

// The confetti

void CathedralScreenEff_CB::AddEvent()
{
    Listen(ZQGameEvent::UPDATE_CATHEDRAL_CAGE_STATE, this, [this](bool open) {
        if (open)
            Run(Celebrate());
    });
}

Routine CathedralScreenEff_CB::Celebrate()
{
    psEff->Play();
    co_await Seconds(ConfettiSeconds);
    psEff->Stop();
}

}
