/*
 * Decides what a holder accepts, attaches and releases it, and makes and restores its default
 * contents. SetUp finds the hold nodes before it makes those contents, which need them.
 * CanPlacerPutOnThisHolder yields a hold type for SetPlacerOnHolder, and Take then records the
 * bond on both sides, in the placer's holder and in ContainedUnits. A rollback goes through the
 * same MoveHome and SetDefaultPlacer as the first placing, so both end in the same state.
 */
#include "holders/TamuHolderDecorator.h"

#include "config/DataManager.h"
#include "engine/core/Log.h"
#include "framework/Extensions.h"
#include "interact/AbsTamuScene.h"
#include "interact/UnitMotion.h"
#include "interact/views/AbsTamuView.h"

namespace confetti {
namespace {

// Serves for the number of units and, separately, for each side of the holder's size.
constexpr int NoLimit = -1;
constexpr Vec2 Common_Rollback_Offset{0, 1};
constexpr float TWEEN_MOVE_DURATION = 0.5f;
constexpr float RollbackSmokeScale = 0.5f;

}

TamuHolderDecorator::TamuHolderDecorator(BehaviourArgs& args)
    : TamuBehaviourDecoratorBase(args), HolderType(TypeOf<EHolderType>(BehaviourId)),
      HolderBehaviourCfg(RowOrEmpty(DataManager::Instance().GetTamuHolderBehaviourItemByID(BehaviourId)))
{
    // Only the part before the first semicolon is the id: "12;3" admits unit 12.
    for (const std::string& entry : HolderBehaviourCfg.validUnitIds)
        validUnitIds.push_back(ParseInt(Split(entry, ';').front()));

    OnOwn(EGameEvent::HOLDER_ROLLBACK_INIT_PLACER, &TamuHolderDecorator::RollbackUnitInternal);
    Listen(EGameEvent::START_MOVE_PLACER_FROM_HOLDER, this, [this](TamuIndex leaving, TamuIndex holder) {
        auto* placer = holder == UnitIndex() ? LayerOf<TamuPlacerDecoratorBase>(leaving) : nullptr;
        // The event reaches every holder, hence the test of the index. The placer must also still
        // name this holder, or a late event would cut its bond with the next one.
        if (placer && placer->PlacerHolder() == this) {
            placer->SetHolder(nullptr);
            Log::Debug("{} 移除了 {}", TamuUnitCfg().unitName, placer->TamuUnitCfg().unitName);
        }
    });
}

void TamuHolderDecorator::SetUp()
{
    InitHoldNodes();
    TamuBehaviourDecoratorBase::SetUp();
    InitDefaultHoldedPlacers();
}

void TamuHolderDecorator::InitHoldNodes()
{
    holdRoot = Need(HoldRootPath());
    for (const int holdType : HolderBehaviourCfg.holdAreaType) {
        const std::string& below =
            holdType == HoldType::Point ? HolderBehaviourCfg.pointRoot : HolderBehaviourCfg.polygonRoot;
        UsedHoldRootDict[holdType] = holdRoot->Need(HoldType::NodeName(holdType))->Need(below);
    }
    // Without such a record there are no triggers, and a unit that has trigger points for the
    // shared hold type is then refused.
    if (const auto* area = DataManager::Instance().GetTamuTriggerAreaItemByID(HolderBehaviourCfg.TriggerAreaId))
        for (const std::string& path : area->polygonAreas)
            triggerColliders.push_back(Need<Collider2D>(path));
}

Vec2 TamuHolderDecorator::GetDropPoint(Vec2 origin) const
{
    std::vector<Vec2> points;
    for (const Collider2D* trigger : triggerColliders)
        if (trigger)
            points.emplace_back(std::clamp(origin.x, trigger->Bounds().min.x, trigger->Bounds().Max().x), origin.y);
    return points.empty() ? origin
                          : std::ranges::min(points, {}, [origin](Vec2 point) { return std::abs(point.x - origin.x); });
}

bool TamuHolderDecorator::IsTrigger(const Collider2D* collider) const
{
    return collider && Contains(triggerColliders, collider);
}

Node* TamuHolderDecorator::HoldNode(int holdType) const
{
    const auto found = UsedHoldRootDict.find(holdType);
    // Null says that this holder does not offer the hold type; callers take it as a refusal.
    return found == UsedHoldRootDict.end() ? nullptr : found->second.Get();
}

bool TamuHolderDecorator::IsFull() const
{
    // The limit is inclusive: with 2 allowed, the holder is full at 2, and with 0 it is full from
    // the start.
    return HolderBehaviourCfg.containedNum != NoLimit && ContainedUnits().Count() >= HolderBehaviourCfg.containedNum;
}

bool TamuHolderDecorator::Admits(const TamuPlacerDecoratorBase& placer) const
{
    // A unit that carries this holder cannot be put on it, or the two would become each other's
    // parents. The invalid ids win over the valid ones, and an empty valid list admits any other
    // unit.
    return !placer.Carries(TrsTamu()) && !Contains(HolderBehaviourCfg.InvalidUnitIds, placer.UnitId()) &&
           (validUnitIds.empty() || Contains(validUnitIds, placer.UnitId()));
}

bool TamuHolderDecorator::CanPlacerSizeAdaptHolderSize(const TamuPlacerDecoratorBase& placer) const
{
    // A list of valid units replaces the measuring: what is named there fits at any size.
    if (!validUnitIds.empty() || HolderBehaviourCfg.holderSize.empty())
        return true;
    const Vec2 room = String2Vec2(HolderBehaviourCfg.holderSize);
    const Vec2 size = placer.AssetSize();
    // A side of -1 is unlimited. Room of 3 by -1 takes a unit of 2 by 9, but not one of 4 by 1.
    return (room.x == NoLimit || room.x >= size.x) && (room.y == NoLimit || room.y >= size.y);
}

std::optional<int> TamuHolderDecorator::CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const
{
    if (IsFull() || !Admits(placer) || !CanPlacerSizeAdaptHolderSize(placer))
        return std::nullopt;

    const std::vector<int>& offered = HolderBehaviourCfg.holdAreaType;
    // The holder's order decides when several hold types are shared: the first that it offers and
    // the unit also knows is used.
    const auto shared = std::ranges::find_first_of(offered, placer.PlacerBehaviourCfg.holdAreaType);
    if (shared == offered.end())
        return std::nullopt;

    // Every trigger point of the unit must lie over one of this holder's triggers, so two out of
    // three are not enough. A unit without points for this hold type passes.
    for (const Node* point : placer.TriggerPoints(*shared))
        if (std::ranges::none_of(TamuInteractManager::Raycast({point->Position()}),
                                 [this](const RaycastHit2D& hit) { return IsTrigger(hit.collider); }))
            return std::nullopt;
    return *shared;
}

Node* TamuHolderDecorator::SetPlacerOnHolder(const RaycastHit2D&, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = HoldNode(holdType);
    if (!node)
        return nullptr;
    Take(placer, node, holdType);
    // Comes after Take, because the position is set relative to the node that has just become the
    // parent.
    if (holdType == HoldType::Point)
        SetPointTypeHolderPlacerPos(placer, node);
    // Sent last, so that listeners find the unit already attached and, on a point, in place.
    Dispatch(EGameEvent::PLACER_SET_ON_HOLDER_SUCCESS, {placer.UnitIndex(), UnitIndex()});
    return node;
}

void TamuHolderDecorator::Take(TamuPlacerDecoratorBase& placer, Node* node, int holdType)
{
    placer.SetHolder(this, holdType);
    placer.Outermost().ChangeCurSceneToTargetScene(UnitInScene());
    placer.TrsTamu()->SetParent(node);
    ContainedUnits().Add(placer);
    // Scales from the default size, not the present one, so repeated placing does not add up: a
    // ratio of 0.5 gives half the default each time.
    if (!HolderBehaviourCfg.scaleRatio.empty())
        placer.Motion().SetScale(placer.DefaultScale() * FloatPrase(HolderBehaviourCfg.scaleRatio));
}

void TamuHolderDecorator::SetPointTypeHolderPlacerPos(TamuPlacerDecoratorBase& placer, Node*)
{
    placer.TrsTamu()->SetLocalPosition(Vec3(0));
}

void TamuHolderDecorator::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    // Only the list of contents changes here; the unit's parent, scale and holder are not touched.
    ContainedUnits().Remove(placer.UnitIndex());
}

void TamuHolderDecorator::ReOrder(int baseOrder, bool ifSaveOrder)
{
    UnitView().DefaultReorder(baseOrder, ifSaveOrder, holdRoot,
                              [this](int order) { return ReOrderHoldedUnits(order); });
}

/// Each entry is "unit id:hold type", and for a polygon hold also "|x;y;z". They are made whatever the holder's own
/// record says: no record puts a holder's contents anywhere else, and some of them, as the spirit in the lawn tree's
/// hollow, are the only way on in a puzzle.
void TamuHolderDecorator::InitDefaultHoldedPlacers()
{
    for (const std::string& entry : HolderBehaviourCfg.defaultHoldedPlacers) {
        const std::vector<std::string_view> parts = Split(entry, '|');
        const std::vector<std::string_view> ids = Split(parts.front(), ':');
        // An entry without a colon has its id read as the hold type as well, so it ends in the
        // error below unless the holder happens to offer that type.
        const int holdType = ParseInt(ids.back());
        const ITamuUnit* unit = TamuInteractUtils::MakeUnit(ParseInt(ids.front()), UnitInScene());
        auto* placer = unit ? unit->As<TamuPlacerDecoratorBase>() : nullptr;
        // A bad entry is logged and passed over before anything is recorded for it, and the
        // remaining ones are still made.
        if (!placer || !HoldNode(holdType)) {
            Log::Error("{} cannot hold its default content \"{}\"", TamuUnitCfg().unitName, entry);
            continue;
        }
        const bool placed = holdType == HoldType::Polygon && parts.size() > 1;
        // A position counts only for a polygon hold; otherwise home is the hold node's own origin.
        const Home home{holdType, placed ? String2Vec2(parts[1]) : Vec2(0)};
        // Kept by unit id, as the rollback looks it up. Of two entries with the same id, the later
        // one sets the home.
        DefaultRollbackDict[unit->UnitId()] = home;
        MoveHome(*placer, home);
        SetDefaultPlacer(*placer, holdType);
        Dispatch(EGameEvent::RECORD_ROLLBACK_HOLDER_DATA, {unit->UnitIndex(), UnitIndex()});
    }
}

void TamuHolderDecorator::SetDefaultPlacer(TamuPlacerDecoratorBase& placer, int holdType)
{
    // The empty hit has no collider, so a holder with a drop area places its default contents
    // without a fall.
    SetPlacerOnHolder({}, placer, holdType);
}

/// Brings it to where it is then taken from, so that each kind of holder finds it the place that it would after a drop.
void TamuHolderDecorator::MoveHome(TamuPlacerDecoratorBase& placer, const Home& home) const
{
    // The parent is set first, since the home position is local to the hold node.
    placer.TrsTamu()->SetParent(HoldNode(home.holdType));
    placer.TrsTamu()->SetLocalPosition({home.localPosition, 0});
    placer.LoadUnitBaseData();
}

void TamuHolderDecorator::RollbackUnitInternal(ITamuUnit* unit, std::optional<bool> ifSmoke)
{
    const auto home = DefaultRollbackDict.find(unit->UnitId());
    auto* placer = unit->As<TamuPlacerDecoratorBase>();
    // A unit that has no home in this holder, or that cannot be placed, is left as it is.
    if (home == DefaultRollbackDict.end() || !placer)
        return;
    // Decided before the move, because placing brings the unit into this holder's scene and the
    // two would then always match.
    const bool smoke = ifSmoke.value_or(unit->UnitInScene() == UnitInScene());

    Dispatch(EGameEvent::START_MOVE_DRAGGER, unit->UnitIndex());
    MoveHome(*placer, home->second);
    SetDefaultPlacer(*placer, home->second.holdType);
    if (UnitInScene())
        UnitInScene()->ReorderAll(*this);

    Node* root = unit->TrsTamu();
    // Read after the placing, so it includes any shift made by the kind of holder. From a place at
    // y 3 the unit is lifted to 4 and slides back down to 3 in half a second.
    const Vec2 place = root->LocalPosition();
    root->SetLocalXY(place + Common_Rollback_Offset);
    // A parked scene lies where the shown one does, so its smoke would rise from nowhere.
    if (smoke && IsInShownScene())
        PlaySmokeEffAtPos(root->Position(), RollbackSmokeScale);
    unit->Motion().Slide(place, TWEEN_MOVE_DURATION);
}

}
