#pragma once

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

// The components of the start-up scene.

namespace confetti {

class VideoPlayer;

inline constexpr const char* MainSceneName = "Main";

/// Plays the logo film that is below its node. A tap on the child "bg" skips it.
class NorvaleAnim final : public Component {
public:
    void PlayAnim();

    /// The film is over, was skipped or cannot be shown.
    Signal<> onAnimFin;

private:
    void End();

    Ref<VideoPlayer> videoPlayer;
};

/// The last step before the main scene. It waits, disabled, until GameReady enables it.
class GameStartAnim final : public Component {
public:
    void Start() override;

private:
    Routine Run();
};

/// Runs what has to come first: the platform's questions, the promotion feeds and the logo.
class GameReady final : public Component {
public:
    GameReady(NorvaleAnim* logo, GameStartAnim* starthandle) : logo(logo), starthandle(starthandle) {}

    void Start() override;

private:
    Routine Run();

    Ref<NorvaleAnim> logo;
    Ref<GameStartAnim> starthandle;
    bool trackingAnswered = false;
};

}
