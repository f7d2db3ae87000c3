/*
 * Remembers the dolls it has seen and the units that were dragged, both learned from game events,
 * and holds the game against them. Glance may run in the middle of play and looks only at units
 * that were moved. Check goes through all units and needs the fingers lifted and the falls over,
 * since a drag or a fall counts as a fault there. Both throw at the first fault they meet. The
 * object has to exist before the play that it judges, as it hears only of drags that start later.
 */
#include "Soundness.h"

#include "Target.h"
#include "Units.h"
#include "behaviours/TamuDraggerDecorator.h"
#include "behaviours/TamuDropperCatcher.h"
#include "behaviours/TamuDropperDecorator.h"
#include "engine/render/Camera.h"
#include "framework/Extensions.h"
#include "framework/saves/PlayerManager.h"
#include "framework/saves/PuzzlePieces.h"
#include "holders/TamuHolderAreaDropper.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/AbsTamuScene.h"
#include "interact/PlayCamera.h"
#include "interact/UnitMotion.h"
#include "screens/hud/TamuRoleItem.h"

#include <fmt/ranges.h>

namespace confetti::playtest {
namespace {

/// In world units. What floats on water bobs by less.
constexpr float Tolerance = 0.25f;

// A multiset, so that a doll that is there twice differs from one that is there once. Without a
// shown scene it is empty.
std::multiset<int> DollIds()
{
    std::multiset<int> ids;
    if (ShownScene())
        for (const TamuHolderRoleNew* role : TamuHolderRoleNew::AllRoles())
            if (role->DollBody())
                ids.insert(role->UnitId());
    return ids;
}

bool IsInTheAir(const ITamuUnit& unit)
{
    const auto* dropper = unit.As<TamuDropperDecorator>();
    // A unit that is inactive or scaled to nothing is not seen, so it cannot hang in the air.
    if (!dropper || !unit.TrsTamu()->ActiveInHierarchy() || unit.TrsTamu()->LocalScale().x == 0)
        return false;
    const Vec2 foot = Vec2(unit.TrsTamu()->Position()) + unit.DropNodeOffset();
    // What the unit rests on is asked in order: the catcher first, then a carrier with a drop
    // area. With neither, having any carrier is enough.
    if (const auto* catcher = dropper->DropperCatcher())
        return glm::distance(foot, catcher->GetTheLatestPointByDropper(foot)) > Tolerance;
    if (const auto* surface = dynamic_cast<const TamuHolderAreaDropper*>(unit.Carrier()))
        return glm::distance(foot, surface->GetDropPoint(foot)) > Tolerance &&
               std::ranges::none_of(surface->TriggerColliders(), [surface, foot](const Collider2D* trigger) {
                   // A foot away from its drop point still counts as resting if it is inside a
                   // trigger of the carrier that is not a drop area.
                   return !surface->IsDropArea(trigger) && trigger->Contains(foot);
               });
    return !unit.Carrier();
}

// Widens the camera's range by half a view and 1 unit at each side. With a range of -5 to 5 and a
// view 8 wide, x may go from -10 to 10. Downwards the limit is half a view and 2 units; upwards
// there is none.
bool IsOutOfSight(const ITamuUnit& unit)
{
    const Vec2 half = Interact().TamuCam().WorldRect().size / 2.0f;
    const Vec2 range = Interact().CameraRig().CameraAdaptRealRange();
    const Vec2 position = unit.TrsTamu()->Position();
    return !Between(position.x, range.x - half.x - 1, range.y + half.x + 1) || position.y < -half.y - 2;
}

bool IsLostDoll(const ITamuUnit& unit)
{
    const auto* role = unit.As<TamuHolderRoleNew>();
    if (!role || !role->DollBody() || unit.UnitInScene())
        return false;
    // A doll outside every scene belongs in a row of the strip, and that row has to sit at height
    // 0.
    const auto* row = unit.TrsTamu()->GetInParents<TamuRoleItem>();
    return !row || row->GetNode()->LocalPosition().y != 0;
}

void CheckBagRows()
{
    // Compares the rows by name, each being a piece's id as text. Order does not matter, but a
    // piece shown twice or left out does.
    std::multiset<std::string> owned, shown;
    for (const int pieceId : Player().Bag.BagUnitIds)
        owned.insert(std::to_string(pieceId));
    for (const Node* row : Target("bag").node->Children())
        shown.insert(row->name);
    if (shown != owned)
        throw Failure("expected the bag's rows {}, found {}", owned, shown);
}

/// What is wrong with it, if anything.
const char* FaultOf(const ITamuUnit& unit, bool wasMoved)
{
    const auto* dragger = unit.As<TamuDraggerDecorator>();
    const ITamuUnit* carrier = unit.Carrier();
    const AbsTamuScene* scene = unit.UnitInScene();
    if (dragger && dragger->IsDragged())
        return "still being dragged";
    if (dragger && std::ranges::any_of(Audio().LiveSounds(), [dragger](const AudioClipBase& sound) {
            return sound.Loop() && sound.IsPlaying() &&
                   sound.AudioCfgID() == dragger->DraggerBehaviourCfg.relatedIntVal;
        }))
        return "still making its drag sound";
    if (unit.Motion().IsMoving())
        return "still falling";
    // The bond has to hold from both ends: the carrier must list the unit, and both must be in the
    // same scene.
    if (carrier && (!carrier->Carries(unit.TrsTamu()) || carrier->UnitInScene() != scene))
        return "parted from what carries it";
    if (scene && (!scene->SceneUnitDict.Contains(unit.UnitIndex()) || !unit.TrsTamu()->IsWithin(scene->TamuScene())))
        return "lost by its scene";
    if (!scene && unit.TrsTamu()->IsWithin(ShownScene()->TamuScene()) && unit.TrsTamu()->ActiveInHierarchy())
        return "in a scene that does not list it";
    if (IsLostDoll(unit))
        return "neither in a scene nor in its place in the strip";
    // Only units that were dragged are held to this, so one that hangs in the air from the start
    // is no fault.
    if (wasMoved && scene == ShownScene() && IsInTheAir(unit))
        return "in the air";
    if (wasMoved && scene == ShownScene() && unit.As<TamuHolderRoleNew>() && IsOutOfSight(unit))
        return "out of sight";
    return nullptr;
}

}

std::optional<std::string> MisplacedPiece()
{
    for (const PuzzlePiece& piece : PuzzlePieces()) {
        const bool waiting = !Puzzles().PeekDone(piece.collected), used = Puzzles().PeekDone(piece.used);
        const auto inBag = std::ranges::count(Player().Bag.BagUnitIds, piece.id);
        // Each place adds to the sum: a piece collected but neither in the bag nor used gives 0,
        // and one in the bag that is also used gives 2. The unary plus prints the flags as 0 or 1.
        if (waiting + inBag + used != 1)
            return fmt::format("piece {}: {} to find, {} in the bag, {} used", piece.id, +waiting, inBag, +used);
    }
    return std::nullopt;
}

Soundness::Soundness() : dolls(DollIds())
{
    Listen(EGameEvent::START_MOVE_DRAGGER, this, [this](TamuIndex unit) { moved.insert(unit); });
    // A scene entered for the first time brings its own dolls.
    Listen(EGameEvent::ON_SCENE_LOAD_FINISH, this, [this] {
        // Adds an unknown id once only. If a new doll 7 is there twice, `dolls` gets a single 7
        // and Check still fails; a known doll that has doubled is not added either.
        for (const int id : DollIds())
            if (!dolls.contains(id))
                dolls.insert(id);
    });
}

void Soundness::Glance() const
{
    for (const TamuIndex index : moved) {
        // `moved` keeps indices, not pointers, since a unit may be gone by now. One that is no
        // longer found is skipped.
        const ITamuUnit* unit = Interact().FindUnit(index);
        const auto* dragger = unit ? unit->As<TamuDraggerDecorator>() : nullptr;
        if (dragger && !dragger->IsDragged() && unit->UnitInScene() == ShownScene() && !unit->Carrier() &&
            IsInTheAir(*unit))
            throw Failure("expected all that is let go to land, found {} in the air", unit->TrsTamu()->Path());
    }
}

void Soundness::Check() const
{
    if (!ShownScene())
        return;
    if (!dolls.empty() && DollIds() != dolls)
        throw Failure("expected the dolls {}, found {}", dolls, DollIds());
    CheckBagRows();
    if (const std::optional<std::string> misplaced = MisplacedPiece())
        throw Failure("expected each puzzle piece in one place, found {}", *misplaced);
    for (const ITamuUnit* unit : Interact().AllUnits())
        if (const char* fault = FaultOf(*unit, moved.contains(unit->UnitIndex())))
            throw Failure("expected all at rest, found {} {}", unit->TrsTamu()->Path(), fault);
}

}
