#include "holders/ReadyRoomHolders.h"

#include "engine/core/Node.h"
#include "framework/panels/GUIModule.h"
#include "services/AnalyticsModule.h"

namespace confetti {
namespace {

constexpr int CarDoorSound = 22007;
constexpr int BouquetSound = 22008;

constexpr int Rose = 13054, Tulip = 13055, Sunflower = 13056;
constexpr int MeadowBouquet = 13072, SunsetBouquet = 13073, SweetheartBouquet = 13074;

struct Recipe {
    int one, other, bouquet;
};
constexpr Recipe Recipes[] = {
    {Rose, Sunflower, SunsetBouquet},
    {Rose, Tulip, SweetheartBouquet},
    {Tulip, Sunflower, MeadowBouquet},
};

std::optional<int> GetMixerBouquet(int a, int b)
{
    for (const auto& [one, other, bouquet] : Recipes)
        if ((a == one && b == other) || (a == other && b == one))
            return bouquet;
    return std::nullopt;
}

}

TamuHolderWithPiece::TamuHolderWithPiece(BehaviourArgs& args, int piece, std::string_view piecePath)
    : TamuHolderDecorator(args), pieceId(piece), colPiece(Need<Collider2D>(piecePath))
{
}

bool TamuHolderWithPiece::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    return current.value.collider == colPiece;
}

void TamuHolderWithPiece::AddEvent()
{
    OnFirstEntry([this] { ShowPiece(colPiece->GetNode()->ActiveSelf()); });
    OnOwnTap(colPiece, [this] { CollectPiece(pieceId, colPiece->GetNode()); });
}

void TamuHolderWithPiece::ShowPiece(bool shown)
{
    colPiece->GetNode()->SetActive(shown && !IsCollected(pieceId));
}

TamuHolderReadyroomDesk::TamuHolderReadyroomDesk(BehaviourArgs& args)
    : TamuHolderWithPiece(args, Piece::Handkerchief, "handkerchief")
{
}

TamuHolderCrown::TamuHolderCrown(BehaviourArgs& args) : TamuHolderWithPiece(args, Piece::Necklace, "necklace") {}

Node* TamuHolderCrown::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = TamuHolderWithPiece::SetPlacerOnHolder(hit, placer, holdType);
    if (node)
        ShowPiece(false);
    return node;
}

void TamuHolderCrown::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderWithPiece::RemovePlacer(placer);
    ShowPiece(true);
}

void TamuHolderReadyroomCar::AddEvent()
{
    OnFirstEntry(&TamuHolderReadyroomCar::InitHolderState);
    OnOwnTap(&TamuHolderReadyroomCar::OnClickHandle);
    Listen(ZQGameEvent::TRIGGER_UNLOCK_READYROOM_CAR, this, &TamuHolderReadyroomCar::UnlockTheCarHandle);
}

void TamuHolderReadyroomCar::InitHolderState()
{
    SetUnlocked(Puzzles().IsDone(EPuzzleEvent::READYROOM_CAR_UNLOCKED));
    ChangeDoorState(false);
}

void TamuHolderReadyroomCar::OnClickHandle(const TamuGesture& gesture)
{
    if (!ifCarUnlocked)
        Gui().ShowPanel(UIPanelID::Tube);
    else if (gesture.Holds(colDoorOn) || gesture.Holds(colDoorOff))
        SwingDoor(colDoorOff->GetNode()->ActiveSelf());
    else if (gesture.Holds(colGarter))
        CollectPiece(Piece::Garter, colGarter->GetNode());
}

void TamuHolderReadyroomCar::UnlockTheCarHandle()
{
    if (ifCarUnlocked)
        return;
    SetUnlocked(true);
    PlaySmokeEffAtPos(colDoorOff->GetNode()->Position());
    SwingDoor(true);
}

void TamuHolderReadyroomCar::SetUnlocked(bool unlocked)
{
    ifCarUnlocked = unlocked;
    goCanOn->SetActive(unlocked);
    goCanOff->SetActive(!unlocked);
}

void TamuHolderReadyroomCar::SwingDoor(bool open)
{
    ChangeDoorState(open);
    PlaySound(CarDoorSound);
    if (open && !std::exchange(ifGarterSeen, true))
        RevealUnlessCollected(Piece::Garter, colGarter->GetNode());
}

void TamuHolderReadyroomCar::ChangeDoorState(bool open)
{
    colDoorOn->GetNode()->SetActive(open);
    colDoorOff->GetNode()->SetActive(!open);
    HoldRoot()->SetActive(open);
    colDropArea->SetEnabled(open);
    colGarter->GetNode()->SetActive(open && !IsCollected(Piece::Garter));
}

Node* TamuHolderBouquetMaker::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = TamuHolderAreaDropper::SetPlacerOnHolder(hit, placer, holdType);
    if (node && !IsDropArea(hit.collider))
        PutOnCheck(placer);
    return node;
}

void TamuHolderBouquetMaker::PutOnCheck(const ITamuUnit& newcomer)
{
    for (const ITamuUnit* partner : ContainedUnits().All())
        if (const auto bouquet = GetMixerBouquet(newcomer.UnitId(), partner->UnitId()))
            return Bind(newcomer, *partner, *bouquet);
}

void TamuHolderBouquetMaker::Bind(const ITamuUnit& newcomer, const ITamuUnit& partner, int bouquetId)
{
    AnalyticsModule::Readyroom_FlowerPlayTimes();
    const Vec2 place = partner.TrsTamu()->Position();
    PlaySmokeEffAtPos(place);

    const TamuIndex first = partner.UnitIndex(), second = newcomer.UnitIndex();
    Dispatch(EGameEvent::START_MOVE_DRAGGER, first);
    Dispatch(EGameEvent::START_MOVE_DRAGGER, second);
    Dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, second);
    Dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, first);

    if (const ITamuUnit* bouquet = SpawnUnit(bouquetId, place)) {
        PlaySound(BouquetSound);
        LetGo(*bouquet);
    }
}

}
