#include "holders/Plates.h"

#include "behaviours/TamuPlacerRoleRelated.h"
#include "engine/core/Node.h"

namespace confetti {
namespace {

constexpr int ROUND_COVER_ID = 12157;

bool IsFood(const ITamuUnit& unit)
{
    const auto* placer = unit.As<TamuPlacerRoleRelated>();
    return placer && placer->PlacerType == EPlacerType::RoleRelatedPlacer && placer->ifEatable;
}

bool IsPlate(const ITamuUnit& unit)
{
    return unit.As<TamuHolderFoodPlate>();
}

}

bool TamuHolderFoodPlate::CanBeSelected(const HitPair& current, const HitPairs&) const
{
    return current.value.collider == collider;
}

bool TamuHolderFoodPlate::GetHolderFilterCondition(const RaycastHit2D& hit) const
{
    return hit.collider == collider || TamuHolderDecorator::GetHolderFilterCondition(hit);
}

std::optional<int> TamuHolderFoodPlate::CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const
{
    if (ifSetPlate || !(IsFood(placer) || IsPlate(placer)))
        return std::nullopt;
    return TamuHolderDecorator::CanPlacerPutOnThisHolder(placer);
}

Node* TamuHolderFoodPlate::SetPlacerOnHolder(const RaycastHit2D&, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = HoldNode(holdType);
    if (!node)
        return nullptr;
    Take(placer, node, holdType);
    if (IsPlate(placer)) {
        placer.TrsTamu()->SetXY(trsPlateRoot->Position());
        ifSetPlate = true;
    }
    return node;
}

void TamuHolderFoodPlate::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderDecorator::RemovePlacer(placer);
    ifSetPlate = false;
}

std::optional<int> TamuHolderRoundPlate::CanPlacerPutOnThisHolder(const TamuPlacerDecoratorBase& placer) const
{
    return IsFood(placer) ? TamuHolderUntouchable::CanPlacerPutOnThisHolder(placer) : std::nullopt;
}

void TamuHolderRoundPlateCover::AddEvent()
{
    OnFirstEntry([this] { roundPlateHolder = Neighbour(ROUND_COVER_ID); });
}

Node* TamuHolderRoundPlateCover::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer,
                                                   int holdType)
{
    Node* node = TamuHolderUntouchable::SetPlacerOnHolder(hit, placer, holdType);
    if (node)
        ShowRoundPlate(false);
    return node;
}

void TamuHolderRoundPlateCover::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderUntouchable::RemovePlacer(placer);
    ShowRoundPlate(true);
}

void TamuHolderRoundPlateCover::ShowRoundPlate(bool show) const
{
    if (roundPlateHolder)
        roundPlateHolder->TrsTamu()->SetActive(show);
}

}
