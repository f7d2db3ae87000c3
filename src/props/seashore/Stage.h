#pragma once

#include "engine/render/Renderer.h"
#include "holders/SeatHolders.h"
#include "holders/TamuHolderAreaDropper.h"
#include "interact/LoopSound.h"

namespace confetti {

/// The stage. A tap on its backdrop shows the next one, and a tap on any loudspeaker switches the music.
class TamuHolderSeashorePlatform final : public TamuHolderAreaDropper {
public:
    using TamuHolderAreaDropper::TamuHolderAreaDropper;

    bool CanBeSelected(const HitPair& current, const HitPairs&) const override;
    void StateReset() override;

private:
    void AddEvent() override;
    void Init() override { UpdateSoundStateHandle(false); }

    void ShowNextBackdrop();
    void UpdateSoundStateHandle(bool on);
    Routine HushSceneMusic();

    const Ref<SpriteRenderer> spBg = Need<SpriteRenderer>("bg");
    const Ref<Node> goLEff = Need("l_eff"), goREff = Need("r_eff"), trsSounds = Need("sounds");
    std::size_t curbgInd = 0;
    bool soundOn = false;
    /// The scene has been left, and the music waits.
    bool away = false;
    LoopSound soundClip;
    RoutineHandle hushing;
};

/// The dance floor. A tap lights one of its "flares", or puts it out.
class TamuHolderPlatformFront final : public TamuHolderNormal {
public:
    using TamuHolderNormal::TamuHolderNormal;

    bool CanBeSelected(const HitPair& current, const HitPairs&) const override;

private:
    void Init() override;
};

}
