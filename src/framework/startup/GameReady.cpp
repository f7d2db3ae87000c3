/*
 * Runs the start-up scene as a chain: GameReady asks about tracking, starts the promotion feeds
 * and plays the logo, whose onAnimFin enables GameStartAnim, which loads the main scene.
 * NorvaleAnim finishes through End alone, whether the film is over, fails, is tapped away or has
 * no player.
 */
#include "framework/startup/GameReady.h"

#include "engine/animation/VideoPlayer.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "framework/GameWiring.h"

namespace confetti {
namespace {

constexpr float SecondsBeforeLogo = 0.7f;

StartupServices& Services()
{
    return *GameWiring::Instance().startup;
}

}

void NorvaleAnim::PlayAnim()
{
    if (!videoPlayer) {
        videoPlayer = GetNode()->GetInChildren<VideoPlayer>();
        if (!videoPlayer)
            return End();
        videoPlayer->Ended.Add(this, &NorvaleAnim::End);
        videoPlayer->Failed.Add(this, &NorvaleAnim::End);
        GetNode()->Need("bg")->GetOrAdd<Button>()->Clicked.Add(this, &NorvaleAnim::End);
    }
    GetNode()->SetActive(true);
    videoPlayer->Play();
}

void NorvaleAnim::End()
{
    GetNode()->SetActive(false);
    onAnimFin();
}

void GameStartAnim::Start()
{
    StartRoutine(this, Run());
}

Routine GameStartAnim::Run()
{
    Services().InitSplashAdvert();
    co_await NextFrame();
    World::Get().LoadScene(MainSceneName);
}

void GameReady::Start()
{
    StartRoutine(this, Run());
}

Routine GameReady::Run()
{
    // The answer may come after this component is gone, hence the Ref; the ads are initialised
    // either way.
    Services().RequestTracking([self = Ref(this)](bool allowed) {
        if (self)
            self->trackingAnswered = true;
        Services().InitMobileAds(allowed);
    });
    co_await Until([this] { return trackingAnswered; });

    Services().StartPromotionFeeds();
    co_await Seconds(SecondsBeforeLogo);

    // Connected before PlayAnim, which raises onAnimFin at once when there is no VideoPlayer.
    logo->onAnimFin.Add(this, [this] { starthandle->SetEnabled(true); });
    logo->PlayAnim();
}

}
