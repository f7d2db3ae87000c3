/*
 * Picks the hammer up once and keeps that finger down for the whole round, going from its resting
 * place to the rat longest in sight and back, until the hits are used up or the lights show.
 */
#include "Whack.h"

#include "Target.h"
#include "engine/animation/Armature.h"
#include "engine/render/Camera.h"
#include "framework/GameConfig.h"
#include "interact/TamuInteractManager.h"

#include <algorithm>

namespace confetti::playtest {
namespace {

/// Seconds since it began to come up; 0 while it is in its hole or reeling.
float TimeInSight(const Armature* rat)
{
    return rat->State() == "chu" ? rat->NormalizedTime() * rat->ClipLength("chu") : 0;
}

}

void Whack(Stage& stage, Words& words)
{
    const float delay = words.Float();
    int hitsLeft = words.AtEnd() ? std::numeric_limits<int>::max() : words.Int();
    const Target hammer("WhacAMole_CB/handle"), lights("WhacAMole_CB/lights");
    const Vec2 start = hammer.Reach(stage);
    const Camera& camera = Interact().TamuCam();
    const Vec2 lift(GameConfig::COMMON_ITEM_DRAG_OFFSET);
    // Taken before the finger goes down, while the hammer still lies in its place. Subtracting it
    // later brings the hammer, not the finger, to the rat: with 1 here and a rat at x 4, the
    // finger goes to 3.
    const Vec2 toHammer = Vec2(hammer.node->Position()) + lift - camera.ScreenToWorld(start);
    // Between blows the hammer rests out of every rat's reach.
    const Vec2 rest = start - Vec2(0, 130);
    const std::vector<Armature*> rats = hammer.unit->TrsTamu()->GetAllInChildren<Armature>();

    const int finger = stage.FreeFinger();
    stage.Down(finger, start);
    stage.Step();
    stage.Glide(finger, rest);
    while (hitsLeft > 0 && !lights.IsShown()) {
        const Armature* oldest = std::ranges::max(rats, {}, TimeInSight);
        if (TimeInSight(oldest) > delay) {
            stage.Glide(finger, camera.WorldToScreen(Vec2(oldest->GetNode()->Position()) - toHammer));
            // The time falls to 0 as soon as the rat leaves "chu"; the wait ends after a second at
            // the latest.
            stage.WaitFor([oldest] { return TimeInSight(oldest) == 0; }, 1);
            stage.Glide(finger, rest);
            --hitsLeft;
        }
        stage.Step();
    }
    stage.Up(finger);
    stage.Step(2);
}

}
