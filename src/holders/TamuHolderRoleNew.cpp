/*
 * Dresses dolls and mannequins, feeds dolls and puts things in their hands. An item arrives
 * through SET_PLACER_ON_ROLE, Give picks the place for it by body part and kind, and Hang attaches
 * it below a node of the body. Four slots hold the possessions; RemovePlacer empties a slot when
 * its item leaves, which the code that replaces an item relies on. What was replaced is then
 * offered to the floor or to whatever lies under it. A mannequin has no doll body, so it overrides
 * Give and does without the poses.
 */
#include "holders/TamuHolderRoleNew.h"

#include "behaviours/Eatables.h"
#include "config/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Extensions.h"
#include "framework/GameConfig.h"
#include "holders/SeatHolders.h"
#include "interact/AbsTamuScene.h"
#include "interact/UnitMotion.h"
#include "interact/views/PlainViews.h"

namespace confetti {
namespace {

constexpr int HeadwearAssetBase = 130000;
constexpr std::array EatSounds{GameConfig::EAT_AUDIO_ID, GameConfig::EAT_AUDIO_ID1};

// Null both for no head-wear and for head-wear whose view is in one piece, so callers need their
// own answer for the second case.
TamuHeadwearForeBackView* TwoHalvesOf(const ITamuUnit* headwear)
{
    return headwear ? dynamic_cast<TamuHeadwearForeBackView*>(&headwear->UnitView()) : nullptr;
}

// An empty slot gives the order back unchanged and so uses up none.
int LayIfAny(ITamuUnit* item, int baseOrder)
{
    return item ? item->LayFrom(baseOrder) : baseOrder;
}

}

TamuHolderRoleNew::TamuHolderRoleNew(BehaviourArgs& args)
    : TamuHolderDecorator(args),
      TamuRoleCfg(RowOrEmpty(DataManager::Instance().GetTamuRoleItemByID(HolderBehaviourCfg.tamuRoleId)))
{
    InitRoleViewCallbacks();
    // An item that has no TamuPlacerRoleRelated layer is ignored.
    OnOwn(EGameEvent::SET_PLACER_ON_ROLE, [this](TamuIndex given, EBodyColliderType part, bool ifEffect) {
        if (auto* item = LayerOf<TamuPlacerRoleRelated>(given))
            Give(*item, part, ifEffect);
    });
    if (DollBody())
        ListenForPoses();
}

// Call it for a doll alone, since the handlers use the body without a null check. Those set by
// OnOwn answer events that carry this unit's index, and are not passed that index. Those set by
// Listen hear events meant for many dolls, so they check the scene themselves and leave out a doll
// that lies or hangs.
void TamuHolderRoleNew::ListenForPoses()
{
    RoleBody* body = DollBody();
    OnOwn(EGameEvent::START_MOVE_DRAGGER, [body] { body->StartDragRole(); });
    OnOwn(EGameEvent::DRAGGER_MOVE_END, [body] { body->EndDragRole(); });
    OnOwn(EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE, [this, body] {
        body->SetAsSeatedState();
        Log::Debug("{} 坐下了", TamuRoleCfg.name);
    });
    OnOwn(EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE, [body] { body->StandupFromSeatedState(); });
    OnOwn(EGameEvent::UPDATE_SPECIFIC_ROLE_INERTIA_STATE, [body](bool swings) { body->ifOpenInertia = swings; });
    Listen(EGameEvent::UPDATE_ROLE_MOVE_WITH_INERTIA_STATE, this, [this, body](AbsTamuScene* scene, bool swings) {
        if (scene == UnitInScene() && IsUpright())
            body->ifOpenInertia = swings;
    });
    Listen(EGameEvent::INFORM_ROLE_TO_CHECK_HANDHELD_APPROACHING, this, [this, body](TamuIndex carried) {
        const ITamuUnit* item = Interact().FindUnit(carried);
        if (item && item->UnitInScene() == UnitInScene() && IsUpright())
            body->CheckHandheldItemApproaching(item->TrsTamu()->Position());
    });

    TamuRoleView* view = &RoleUnitView();
    OnOwn(EGameEvent::TRIGGER_ROLE_UNIT_TO_HANGUP, [view](bool ifLeft, float x) {
        Dispatch(EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP, {view, ifLeft, x});
    });
    OnOwn(EGameEvent::TRIGGER_ROLE_UNIT_TO_HANGUP_AT_POS, [view](bool ifLeft, Vec2 at) {
        Dispatch(EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP_AT_POS, {view, ifLeft, at});
    });
    OnOwn(EGameEvent::INFORM_ROLEUNIT_QUIT_HANGUP_STATE,
          [view] { Dispatch(EGameEvent::CHANGE_ROLEVIEW_TO_EXIT_HANGUP_STATE, view); });
}

void TamuHolderRoleNew::InitRoleViewCallbacks()
{
    IRoleBody& body = Body();
    // One-piece head-wear is skipped here and laid whole by the fore callback. Laying it in both
    // would give it its orders twice.
    body.BackHeadwearReorderAct = [this](int order) {
        auto* halves = TwoHalvesOf(Headwear);
        return halves ? halves->BackReorder(order) : order;
    };
    body.ForeHeadwearReorderAct = [this](int order) {
        auto* halves = TwoHalvesOf(Headwear);
        return halves ? halves->ForeReorder(order) : LayIfAny(Headwear, order);
    };
    body.LeftHandheldReorderAct = [this](int order) { return LayIfAny(LefthandItem, order); };
    body.RightHandheldReorderAct = [this](int order) { return LayIfAny(RighthandItem, order); };
}

std::vector<TamuHolderRoleNew*> TamuHolderRoleNew::AllRoles()
{
    std::vector<TamuHolderRoleNew*> roles;
    for (const ITamuUnit* unit : Interact().AllUnits())
        if (auto* role = unit->As<TamuHolderRoleNew>())
            roles.push_back(role);
    return roles;
}

TamuHolderRoleNew* TamuHolderRoleNew::WithBodyPart(const Collider2D* collider)
{
    const ITamuUnit* owner = Interact().OwnerOf(collider);
    auto* role = owner ? owner->As<TamuHolderRoleNew>() : nullptr;
    return role && role->Body().PartOf(collider) != EBodyColliderType::Invalid ? role : nullptr;
}

TamuRoleView& TamuHolderRoleNew::RoleUnitView() const
{
    return dynamic_cast<TamuRoleView&>(UnitView());
}

bool TamuHolderRoleNew::IsEating(TamuIndex food) const
{
    return DollBody() && DollBody()->IsEating() && DollBody()->EatenFood() == food;
}

std::vector<TamuPlacerRoleRelated*> TamuHolderRoleNew::Possessions() const
{
    std::vector<TamuPlacerRoleRelated*> items{Clothes, Headwear, LefthandItem, RighthandItem};
    std::erase(items, nullptr);
    return items;
}

/// A touch picks a doll once, by the largest part that it hit.
bool TamuHolderRoleNew::CanBeSelected(const HitPair& current, const HitPairs& triggers) const
{
    // Compares the enum's values, so the order in which EBodyColliderType lists its parts decides
    // which one wins. A second hit on an equal part does not rule this one out.
    const EBodyColliderType part = Body().PartOf(current.value.collider);
    return std::ranges::none_of(triggers, [&](const HitPair& hit) { return Body().PartOf(hit.value.collider) > part; });
}

void TamuHolderRoleNew::ReOrder(int baseOrder, bool ifSaveOrder)
{
    // Passes by the base's laying of ContainedUnits, because possessions are not among them.
    // Head-wear and held things get their orders through the callbacks set in
    // InitRoleViewCallbacks.
    UnitView().ReOrder(baseOrder, ifSaveOrder);
}

void TamuHolderRoleNew::ChangeCurSceneToTargetScene(AbsTamuScene* scene)
{
    TamuHolderDecorator::ChangeCurSceneToTargetScene(scene);
    // The base call does not reach the possessions, so they are moved here, each from its
    // outermost unit.
    for (const TamuPlacerRoleRelated* item : Possessions())
        item->Outermost().ChangeCurSceneToTargetScene(scene);
}

void TamuHolderRoleNew::Dispose()
{
    // Possessions gives a separate list, so the loop is not disturbed when RemovePlacer empties
    // the slots during it.
    for (const TamuPlacerRoleRelated* item : Possessions())
        Interact().DisposeUnit(item->UnitIndex());
}

void TamuHolderRoleNew::InitDefaultHoldedPlacers()
{
    // Clothes and head-wear can share WholeBody, because Give tells them apart by the item's own
    // flags.
    WearClothes(TamuRoleCfg.defaultClothes, EBodyColliderType::WholeBody);
    WearClothes(TamuRoleCfg.defaultHeadwear, EBodyColliderType::WholeBody);
    WearClothes(TamuRoleCfg.defaultLeftHand, EBodyColliderType::LeftHand);
    WearClothes(TamuRoleCfg.defaultRightHand, EBodyColliderType::RightHand);
}

void TamuHolderRoleNew::WearClothes(int unitId, EBodyColliderType part)
{
    const ITamuUnit* item = unitId == 0 ? nullptr : TamuInteractUtils::MakeUnit(unitId, UnitInScene());
    if (!item)
        return;
    Dispatch(EGameEvent::SET_PLACER_ON_ROLE, {UnitIndex(), item->UnitIndex(), part, false});
    // Relies on the event having been handled by the time Dispatch returns. An item with no
    // carrier by then was refused and would be left lying about, so it is disposed. Food being
    // eaten has no carrier either, but must stay.
    if (!item->Carrier() && !IsEating(item->UnitIndex()))
        Interact().DisposeUnit(item->UnitIndex());
}

// Hands come before kind, so a hat given to a hand is held, not worn. Food is eaten only at Mouse;
// given elsewhere it is treated like other items. What is neither head-wear nor clothes goes round
// once more with the part that the body picks from the item's position. It needs a doll body,
// which is why mannequins override it.
void TamuHolderRoleNew::Give(TamuPlacerRoleRelated& item, EBodyColliderType part, bool ifEffect)
{
    using enum EBodyColliderType;
    if (part == Invalid)
        return;
    if (part == Mouse && item.As<TamuEatableDecoratorBase>())
        return Eat(item);
    if (part == LeftHand || part == RightHand)
        return SetPlacerAtHand(item, part == LeftHand);

    if (item.ifHeadwear)
        PutOnHeadwear(item);
    else if (item.ifClothes)
        PutOnClothes(item);
    else
        return Give(item, DollBody()->TargetPosApproachLeftOrRight(item.TrsTamu()->Position()), ifEffect);
    CheerAtNewLook(ifEffect);
}

// The food gets no holder and fills no slot; from here on, IsEating is how others learn that it is
// in use.
void TamuHolderRoleNew::Eat(const ITamuUnit& food)
{
    PlaySmokeEffAtPos(food.TrsTamu()->Position());
    Dispatch(EGameEvent::START_EAT, {&Body(), food.UnitIndex()});
    PlaySound(Random::Pick(EatSounds));
}

void TamuHolderRoleNew::SetPlacerAtHand(TamuPlacerRoleRelated& item, bool ifLeft)
{
    Possession& hand = ifLeft ? LefthandItem : RighthandItem;
    if (TamuPlacerRoleRelated* old = hand) {
        // Frees the hand before the new item comes: SetHolder leads to RemovePlacer, which finds
        // the slot by comparing it with the leaving item.
        old->SetHolder(nullptr);
        if (!DropAtFeet(*old))
            Dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, old->UnitIndex());
    }
    Hang(item, hand, DollBody()->HandRoot(ifLeft), Vec2(0));
    Dispatch(EGameEvent::SET_UNIT_HANDHELD_STATE, {item.UnitIndex(), true});
}

void TamuHolderRoleNew::PutOnClothes(TamuPlacerRoleRelated& item)
{
    // Kept in a plain pointer because RemovePlacer sets Clothes to null, and the piece is still
    // needed for the drop at the end.
    TamuPlacerRoleRelated* old = Clothes;
    if (old)
        old->SetHolder(nullptr);
    Hang(item, Clothes, Body().StoredRoot, Vec2(0));
    // Must follow the removal of the old outfit, since RemovePlacer calls TakeOffClothes and would
    // strip the new look.
    RoleUnitView().SetClothes(item.UnitView());
    DropWornPiece(old);
}

void TamuHolderRoleNew::PutOnHeadwear(TamuPlacerRoleRelated& item)
{
    TamuPlacerRoleRelated* old = Headwear;
    if (old)
        old->SetHolder(nullptr);
    Hang(item, Headwear, Body().HeadwearRoot, HeadwearOffset(item));
    Dispatch(EGameEvent::ROLE_PUTON_HEADWEAR, {UnitIndex(), item.UnitIndex()});
    // Dropped last, when the new piece already fills the slot.
    DropWornPiece(old);
}

void TamuHolderRoleNew::Hang(TamuPlacerRoleRelated& item, Possession& place, Node* node, Vec2 offset)
{
    Dispatch(EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT, item.UnitIndex());
    item.SetHolder(this);
    place = &item;

    Node* root = item.TrsTamu();
    // Keeps none of the item's former world placement; position, angles and scale are then set
    // afresh relative to the node.
    root->SetParent(node, false);
    root->SetLocalPosition({offset, 0});
    root->SetLocalAngles(Vec3(0));
    root->SetLocalScale(item.DefaultScale());
    item.SetRenderOrder(RenderDefault);
    // A doll in no scene has nothing to be ordered against, so its item is not laid yet.
    if (UnitInScene())
        UnitInScene()->ReorderAll(*this);
}

// Undoes Hang, whichever way the item leaves. In each branch the slot is emptied before the view
// or the listeners are told, so a handler that looks at the doll no longer finds the item there.
void TamuHolderRoleNew::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderDecorator::RemovePlacer(placer);
    placer.ReturnToSceneRoot();
    placer.LoadUnitBaseData();
    if (&placer == Clothes) {
        Clothes = nullptr;
        RoleUnitView().TakeOffClothes();
        Log::Debug("{}脱了衣服 {}", TamuRoleCfg.name, placer.TamuUnitCfg().unitName);
    } else if (&placer == Headwear) {
        Headwear = nullptr;
        Dispatch(EGameEvent::ROLE_TAKEOFF_HEADWEAR, {UnitIndex(), placer.UnitIndex()});
    } else if (&placer == LefthandItem || &placer == RighthandItem) {
        (&placer == LefthandItem ? LefthandItem : RighthandItem) = nullptr;
        Dispatch(EGameEvent::SET_UNIT_HANDHELD_STATE, {placer.UnitIndex(), false});
    }
}

void TamuHolderRoleNew::CheerAtNewLook(bool ifEffect)
{
    // The animation plays even without the effect, so default clothes set it off too; the flag
    // governs just the sparkle and the sound.
    DollBody()->PlayHappyAnim(1);
    if (ifEffect) {
        PlayClothesEffAtPos(TrsSortRoot()->Position());
        PlaySound(GameConfig::CHANGE_CLOTHES_AUDIO_ID);
    }
}

/// Offers what was taken off to whatever lies under it, but not where it would push out something else: to no doll,
/// and to no seat that is taken.
void TamuHolderRoleNew::DropWornPiece(TamuPlacerRoleRelated* piece)
{
    if (!piece || DropAtFeet(*piece))
        return;
    // Looks under the spot where the piece was left when it came off. Hits without an owner stay
    // in the list, as do empty seats.
    Hits hits = TamuInteractManager::Raycast({piece->TrsTamu()->Position()});
    std::erase_if(hits, [](const RaycastHit2D& hit) {
        const ITamuUnit* owner = Interact().OwnerOf(hit.collider);
        return owner && (owner->As<TamuHolderRoleNew>() ||
                         (owner->As<TamuHolderReplacedOnce>() && !owner->ContainedUnits().Empty()));
    });
    Dispatch(EGameEvent::PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK, {piece->UnitIndex(), hits});
}

/// Only for a doll that stands within an area, such as a floor.
bool TamuHolderRoleNew::DropAtFeet(const ITamuUnit& item)
{
    // The doll is itself a placer, and its own hold type tells whether it stands in an area. A
    // mannequin gives false here, so its pieces go on to the raycast.
    const auto* own = DollBody() ? As<TamuPlacerDecoratorBase>() : nullptr;
    if (!own || own->CurHoldedId() != HoldType::Polygon)
        return false;
    Dispatch(EGameEvent::ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT,
             {item.UnitIndex(), this, own->PlacerHolder(), HoldType::Polygon, TrsTamu()->Position()});
    return true;
}

std::optional<Vec2> TamuHolderRoleNew::OffsetFor(const ITamuUnit& headwear, int roleId)
{
    return OffsetFor(headwear.UnitView().TamuAssetCfg.id, roleId);
}

std::optional<Vec2> TamuHolderRoleNew::OffsetFor(int headwearAssetId, int roleId)
{
    // Joins piece and role in one number: asset 130007 for role 3 gives 7 + 300 = 307. The piece's
    // part has to stay below 100, or it runs into the keys of the next role.
    const int key = headwearAssetId % HeadwearAssetBase + roleId * 100;
    const tamuHeadwearOffsetItem* row = DataManager::Instance().p_tamuHeadwearOffset.Find(key);
    // No row gives an empty optional rather than a zero offset, so that a caller can try another
    // role first.
    return row ? std::optional(String2Vec2(row->offset)) : std::nullopt;
}

Vec2 TamuHolderRoleNew::HeadwearOffset(const ITamuUnit& headwear) const
{
    return OffsetFor(headwear, TamuRoleCfg.id).value_or(Vec2(0));
}

void TamuHolderFakeRoleNew::Give(TamuPlacerRoleRelated& item, EBodyColliderType part, bool)
{
    // A default item for a hand ends here as well, and WearClothes then disposes it for want of a
    // carrier.
    if (part != EBodyColliderType::WholeBody)
        return;
    if (item.ifHeadwear && HasHead())
        PutOnHeadwear(item);
    else if (item.ifClothes && HasBody())
        PutOnClothes(item);
}

Vec2 TamuHolderNoBodyOnlyHeadFakeRole::HeadwearOffset(const ITamuUnit& headwear) const
{
    // Both offsets are looked up even when the first is found, so the role table must have at
    // least one row.
    const int firstRoleId = DataManager::Instance().p_tamuRole.begin()->first;
    return OffsetFor(headwear, TamuRoleCfg.id).value_or(OffsetFor(headwear, firstRoleId).value_or(Vec2(0)));
}

}
