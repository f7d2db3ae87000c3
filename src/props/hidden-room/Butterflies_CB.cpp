/*
 * Lets butterflies leave one by one while the prop is switched on. A tap flips the state, and one
 * endless routine waits for it, pauses for a random time and sends off a butterfly. Each flight is
 * a routine of its own, so several overlap, and switching off stops new departures but not those
 * under way.
 */
#include "props/hidden-room/Butterflies_CB.h"

#include "engine/animation/Tween.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace confetti {
namespace {

// A clip serves one butterfly at a time, so at most four fly together.
constexpr std::array DBAnimList{"hd1", "hd2", "hd3", "hd4"};
/// In the butterfly's own space, from where it rests.
const std::vector<std::vector<Vec3>> PathList = {
    {{0, 0, 0}, {-0.5f, 0, 0}, {-0.75f, 1, 0}, {-1.25f, 1.25f, 0}},
};

}

void Butterflies_CB::AddEvent()
{
    OnOwnTap(colTrigger, [this] { SetAnimState(!AnimState()); });
}

void Butterflies_CB::Init()
{
    for (Node* child : trsButterfly->Children()) {
        // Flights keep references to these entries, so the list is filled before Generate starts
        // and is not changed afterwards.
        ButterflyItem& butterfly = AllButterflies.emplace_back(ButterflyItem{child, child->Need<Armature>("db")});
        butterfly.db->GetNode()->SetActive(false);
        Fade(butterfly, 0);
    }
    SetAnimState(false);
    Run(Generate());
}

void Butterflies_CB::SetAnimState(bool on)
{
    if (animState == on)
        return;
    animState = on;
    psEff->SetPlaying(on);
}

Routine Butterflies_CB::Generate()
{
    const auto on = [this] { return AnimState(); };
    for (;;) {
        co_await Until(on);
        // The pause goes on while they are off; switched on again later, one leaves at once.
        co_await Seconds(Random::Range(RandomGenTime.x, RandomGenTime.y));
        co_await Until(on);
        LetOneFly();
    }
}

void Butterflies_CB::LetOneFly()
{
    std::vector<ButterflyItem*> resting;
    std::vector<std::size_t> freeWings;
    for (ButterflyItem& butterfly : AllButterflies)
        if (!butterfly.wing)
            resting.push_back(&butterfly);
    for (std::size_t wing = 0; wing < DBAnimList.size(); ++wing)
        if (std::ranges::none_of(AllButterflies, [wing](const ButterflyItem& each) { return each.wing == wing; }))
            freeWings.push_back(wing);
    // With no butterfly at rest or no clip free, this turn is dropped and the next try follows
    // after another pause.
    if (!resting.empty() && !freeWings.empty())
        Run(Fly(*Random::Pick(resting), Random::Pick(freeWings)));
}

Routine Butterflies_CB::Fly(ButterflyItem& butterfly, std::size_t wing)
{
    // The wing marks both the butterfly and its clip as taken, so it is set before the first wait.
    butterfly.wing = wing;
    Node* body = butterfly.db->GetNode();
    butterfly.db->Play(DBAnimList[wing]);
    body->SetActive(true);
    const auto fade = [this, &butterfly](float from, float to) {
        return ValueTo(this, from, to, ALPHA_ANIM_DURATION, [&butterfly](float alpha) { Fade(butterfly, alpha); });
    };
    // Not awaited, so the butterfly appears while it is already moving.
    const Tween fadingIn = fade(0, 1);
    co_await LocalMoveAlong(this, body, Random::Pick(PathList), PATH_ANIM_DURATION, PathType::CatmullRom,
                            PathFacing::Ahead);
    // Otherwise a fade in that is still running would set the same alpha as the fade out.
    fadingIn.Kill();
    co_await fade(1, 0);

    // Put back only once it is invisible, since the paths start from the resting place.
    body->SetLocalPosition(Vec3(0));
    body->SetLocalAngles(Vec3(0));
    body->SetActive(false);
    // Last of all, because from here on it can be picked again.
    butterfly.wing.reset();
}

}
