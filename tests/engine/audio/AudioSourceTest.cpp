/*
 * Plays a clip that has a length but no sound data, and checks that stepped time alone ends it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "support/EngineTest.h"

namespace confetti {
namespace {

using Audio = EngineTest;

TEST_F(Audio, ASoundEndsInStepTimeWithoutADevice)
{
    auto* source = Node::Create("speaker")->Add<AudioSource>();
    source->clip = std::make_shared<AudioClip>(AudioClip{.seconds = 2});
    // At double pitch the 2 seconds last 1: 0.5 before the pause and 0.5 after it.
    source->pitch = 2;
    source->Play();
    Wait(0.5f);
    source->Pause();
    Wait(5);
    source->Play();
    Wait(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Wait(5);
    EXPECT_TRUE(source->IsPlaying());
}

}
}
