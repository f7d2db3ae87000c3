#pragma once

#include "engine/core/Component.h"
#include "framework/audio/AudioModule.h"

namespace confetti {

class IAdsModule;
class IAnalyticsModule;
struct localizationItem;

/// The module host. It makes and starts the modules, opens the title and plays the voice lines. The modules themselves
/// are reached through Assets(), Gui() and Audio().
class MonoHandle final : public Object {
public:
    static MonoHandle& Instance();

    void Start();
    void Update();
    void OnApplicationFocus(bool focus);

    /// Null before Start, and in a game that is wired without one.
    IAnalyticsModule* AnalyticsModule() const { return analytics; }

    /// The voice lines that have been played in this run.
    std::vector<int> OnceAudios;
    /// While it is false, voice lines are dropped.
    bool IfCheckingAudio = true;

private:
    void PlayVoiceLine(int voiceLineId, AudioFinishHandle finished);

    IAdsModule* ads = nullptr;
    IAnalyticsModule* analytics = nullptr;
};

/// The root component of the main scene, which drives the module host.
class GameCore final : public Component {
public:
    static constexpr int LanguageID = 1002;

    /// The row of the game's language; null, with a logged error, if the table lacks it.
    static const localizationItem* LanguageInfoCfg();
    /// The column to read of a localized row: row.In(GameCore::LanguageKey()).
    static std::string_view LanguageKey();

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
};

}
