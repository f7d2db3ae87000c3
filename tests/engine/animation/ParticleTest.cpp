/*
 * Counts the particles of systems from prefabs after set times, to check how they emit, rest, stop
 * and end. Activity drives them: switching a node off freezes its system, and switching it on
 * resumes a stream or starts a burst afresh.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Prefab.h"
#include "support/EngineTest.h"

namespace confetti {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, AStreamRestsWhileInactiveAndDiesDownWhenStopped)
{
    Node* toy = Instantiate("animation/toy");
    auto* stream = toy->Need<ParticleSystem>("stream");
    Wait(0.5f);
    // Ten a second. The three seconds switched off would add 30, but only the 0.2 after them
    // count, which makes 5 + 2 = 7.
    EXPECT_EQ(stream->ParticleCount(), 5u);
    toy->SetActive(false);
    Wait(3);
    toy->SetActive(true);
    Wait(0.2f);
    EXPECT_EQ(stream->ParticleCount(), 7u);

    stream->Stop();
    // Switching off and on must not undo the stop. No particle is added after it, and the seven
    // live out their time.
    toy->SetActive(false);
    toy->SetActive(true);
    EXPECT_FALSE(stream->IsPlaying());
    Wait(0.2f);
    EXPECT_EQ(stream->ParticleCount(), 7u);
    Wait(1);
    EXPECT_EQ(stream->ParticleCount(), 0u);
}

TEST_F(ParticleTest, ACopyOfATemplateBurstsWhenSwitchedOnAndEnds)
{
    Node* copy = Instantiate("animation/toy")->Need("burst")->Clone();
    auto* burst = copy->Get<ParticleSystem>();
    // The second round shows that a finished burst starts over when switched on again.
    for (int round = 0; round < 2; ++round) {
        copy->SetActive(true);
        Step();
        EXPECT_EQ(burst->ParticleCount(), 3u);
        Wait(0.9f);
        // Three at once and two later bursts of four make 11, none of which has died yet.
        EXPECT_EQ(burst->ParticleCount(), 3u + 2 * 4);
        EXPECT_TRUE(burst->IsPlaying());
        Wait(1);
        EXPECT_FALSE(burst->IsPlaying());
        copy->SetActive(false);
    }
}

TEST_F(ParticleTest, TheCommonEffectsAreOverBeforeTheirCopiesAreRemoved)
{
    Node* root = Instantiate("common/TamuRoot");
    const std::pair<const char*, float> lifetimes[] = {{"smoke_eff", 1},   {"star_eff", 1},   {"explode_eff", 1},
                                                       {"clothes_eff", 2}, {"splash_eff", 2}, {"flow_eff", 2.5f},
                                                       {"flare_eff", 10}};
    for (const auto& [name, seconds] : lifetimes) {
        Node* copy = root->Need(name)->Clone();
        copy->SetActive(true);
        Step();
        // Without this an effect that had not started at all would pass the check below.
        EXPECT_GT(copy->Get<ParticleSystem>()->ParticleCount(), 0u) << name;
        Wait(seconds);
        EXPECT_FALSE(copy->Get<ParticleSystem>()->IsPlaying()) << name;
    }
}

}
}
