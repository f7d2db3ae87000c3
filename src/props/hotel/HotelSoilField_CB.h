#pragma once

#include "engine/animation/Armature.h"
#include "props/common/DragOutSpawner.h"

namespace confetti {

/// The terrace's flower beds. Watered, a bed grows a flower that can be pulled out; a little later it has a new
/// seedling.
class HotelSoilField_CB final : public DragOutSpawner {
public:
    using DragOutSpawner::DragOutSpawner;

    /// Only a flower that is ready takes a touch.
    bool CanBeSelected(const HitPair& current, const HitPairs& triggers) const override;

private:
    enum class ESoilState { Origin, Sprout, CanPickUp, PickedUp };

    /// One bed. Its node is named after the unit that it grows.
    struct SoilItem {
        int unitId;
        Ref<Collider2D> colPlant;
        Ref<Node> trsOrigin;
        Ref<Armature> dbAnim;
        ESoilState soilState = ESoilState::Origin;
    };

    void AddEvent() override;
    void Init() override;
    int UnitIdAt(const Node& grip) const override;
    void OnHandedOut(Node& grip, ITamuUnit& unit) override;

    void Water(SoilItem& bed);
    Routine Grow(SoilItem& bed);
    Routine Regrow(SoilItem& bed);

    /// Never changes after Init, so routines may keep a reference to a bed.
    std::vector<SoilItem> Plants;
};

}
