#pragma once

#include "config/Rows.h"
#include "interact/TamuGesture.h"
#include "interact/TamuRenderOrder.h"

namespace confetti {

class AbsTamuScene;
class AbsTamuView;
class UnitDict;
class UnitMotion;
struct UnitState;

/// Anything in a scene that can be played with: a doll, a chair, a cake, a lamp.
///
/// A unit is a base unit wrapped in one layer for each of its behaviours, and every layer is an ITamuUnit too. What is
/// not virtual here is the same through all of them. What is virtual is asked of the outermost layer, and passed inward
/// by each layer that has no answer of its own.
class ITamuUnit : public Object {
public:
    TamuIndex UnitIndex() const;
    const tamuUnitItem& TamuUnitCfg() const;
    /// The id of its row, which all units made from that row share.
    int UnitId() const { return TamuUnitCfg().id; }
    bool ifDisposed() const { return !IsAlive(); }

    /// The layer that answers for the whole unit.
    ITamuUnit& Outermost() const;
    /// The unit's layer of that class, or null; the outer one if it has two.
    template <class T>
    T* As() const
    {
        return Outermost().GetTargetBehaviourDecorator<T>();
    }
    /// The same, but only from this layer inward.
    template <class T>
    T* GetTargetBehaviourDecorator()
    {
        for (ITamuUnit* layer = this; layer; layer = layer->Decorator())
            if (auto* found = dynamic_cast<T*>(layer))
                return found;
        return nullptr;
    }
    /// The next layer inward; null for the base unit.
    virtual ITamuUnit* Decorator() const { return nullptr; }

    /// Null for a doll in the strip, and for what is wrapped in a gift.
    AbsTamuScene* UnitInScene() const;
    /// Moves its registration, and that of all it carries, to that scene or to none. Its view stays where it is.
    virtual void ChangeCurSceneToTargetScene(AbsTamuScene* scene) = 0;
    /// Hangs its view directly below its scene's root, without moving it.
    void ReturnToSceneRoot();

    AbsTamuView& UnitView() const;
    /// The root node of its view.
    Node* TrsTamu() const;
    /// The nodes by whose height it is drawn in front or behind, and with which it lands.
    Node* TrsSortRoot() const;
    Node* TrsDropRoot() const;
    void SetSortAndDropRoots(Node* sortRoot, Node* dropRoot);
    /// How far those are above its root.
    Vec2 SortNodeOffset() const;
    Vec2 DropNodeOffset() const;
    /// In world units; (-1, -1) if its row gives none.
    Vec2 AssetSize() const;
    Vec3 DefaultScale() const;
    /// Gives it the scale and rotation of its row.
    void LoadUnitBaseData();
    UnitMotion& Motion() const;

    /// Its own colliders, active or not; never those of what it carries.
    const std::vector<Ref<Collider2D>>& AllColliders() const;
    bool Owns(const Collider2D* collider) const;
    /// The colliders that its row says move with the camera.
    std::vector<Collider2D*> SyncColliders() const;

    /// What it holds and what lies on it.
    UnitDict& ContainedUnits() const;
    /// The unit that it sits on, lies on or is worn by; null while it is free.
    virtual ITamuUnit* Carrier() const { return nullptr; }
    /// Whether that node is its own, or of something that it carries.
    bool Carries(const Node* node) const { return node->IsWithin(TrsTamu()); }

    TamuRenderOrder RenderOrder() const;
    void SetRenderOrder(TamuRenderOrder order);
    /// Gives sorting orders above the base to it and to all that it carries.
    virtual void ReOrder(int baseOrder, bool ifSaveOrder) = 0;
    /// Lays the whole unit, and answers the last order that it used.
    int LayFrom(int baseOrder);
    /// Whether the scene lays it, rather than its carrier.
    virtual bool IsStoredInSceneUnits() const = 0;
    /// Its place among the units that the scene lays.
    int OrderCondition() const { return TamuUnitCfg().defaultSortOrder; }

    /// Whether that hit, one of all those of a touch, may pick it. If not, the touch goes to what is behind.
    virtual bool CanBeSelected(const HitPair& current, const HitPairs& triggers) const = 0;
    int GetSelectPriority() const { return RenderOrder().OrderMin; }
    bool SelectedState() const;
    void SetSelectedState(bool selectable);
    /// The finger that last took hold of it.
    int LatestGestureFingerIndex() const;
    void SetLatestGestureFingerIndex(int finger);

    /// The player is leaving its scene. An override calls its base class too.
    virtual void StateReset() {}

protected:
    explicit ITamuUnit(UnitState& state);
    /// For a layer, which becomes the outermost one.
    explicit ITamuUnit(ITamuUnit& inner) : ITamuUnit(inner.state) {}

    /// Undoes what this layer did that does not end by itself, as its listeners, routines and tweens do. It is called
    /// on every layer, from the outside in, while the unit is still whole.
    virtual void Dispose() {}

    UnitState& state;

private:
    friend class TamuInteractManager;
};

}
