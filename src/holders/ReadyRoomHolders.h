#pragma once

#include "holders/TamuHolderAreaDropper.h"

namespace confetti {

/// A holder with a puzzle piece on show. A touch picks only the piece, and a tap sends it to the bag.
class TamuHolderWithPiece : public TamuHolderDecorator {
public:
    bool CanBeSelected(const HitPair& current, const HitPairs&) const override;

protected:
    TamuHolderWithPiece(BehaviourArgs& args, int pieceId, std::string_view piecePath);

    void AddEvent() override;
    void ShowPiece(bool shown);

private:
    const int pieceId;
    Ref<Collider2D> colPiece;
};

/// The desk's drawer, with the handkerchief hanging out of it.
class TamuHolderReadyroomDesk final : public TamuHolderWithPiece {
public:
    explicit TamuHolderReadyroomDesk(BehaviourArgs& args);
};

/// A stand for a crown. The necklace lies under whatever is put on it.
class TamuHolderCrown final : public TamuHolderWithPiece {
public:
    explicit TamuHolderCrown(BehaviourArgs& args);

    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;
    void RemovePlacer(TamuPlacerDecoratorBase& placer) override;
};

/// The wedding car. Until its tubes are joined a tap brings up their panel; after that the door of its boot opens and
/// shuts. The garter is inside, and there is room for luggage.
class TamuHolderReadyroomCar final : public TamuHolderAreaDropper {
public:
    using TamuHolderAreaDropper::TamuHolderAreaDropper;

    /// Anywhere on it. The boot's trigger only lets the touch through to the garter, or to the body behind.
    bool CanBeSelected(const HitPair& current, const HitPairs&) const override
    {
        return !IsTrigger(current.value.collider);
    }

private:
    void AddEvent() override;

    void InitHolderState();
    void OnClickHandle(const TamuGesture& gesture);
    void UnlockTheCarHandle();
    void SetUnlocked(bool unlocked);
    void SwingDoor(bool open);
    void ChangeDoorState(bool open);

    Ref<Collider2D> colDoorOn = Need<Collider2D>("door/on"), colDoorOff = Need<Collider2D>("door/off");
    Ref<Collider2D> colGarter = Need<Collider2D>("garter"), colDropArea = Need<Collider2D>("droparea");
    Ref<Node> goCanOn = Need("popcan/on"), goCanOff = Need("popcan/off");
    bool ifCarUnlocked = false;
    bool ifGarterSeen = false;
};

/// A seat in the car, whose body hides the doll's legs.
using TamuHolderReadyroomCarRole = TamuHolderUntouchable;

/// A table on which two different flowers become a bouquet.
class TamuHolderBouquetMaker final : public TamuHolderAreaDropper {
public:
    using TamuHolderAreaDropper::TamuHolderAreaDropper;

    Node* SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType) override;

private:
    void DropOverHandle(TamuPlacerDecoratorBase& placer) override { PutOnCheck(placer); }

    void PutOnCheck(const ITamuUnit& newcomer);
    void Bind(const ITamuUnit& newcomer, const ITamuUnit& partner, int bouquetId);
};

}
