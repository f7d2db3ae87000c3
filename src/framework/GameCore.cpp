/*
 * Connects the scene to the modules: GameCore passes start, update and focus on to MonoHandle,
 * which starts the modules, listens for audio events and opens the Init panel. Voice lines arrive
 * as events and go through PlayVoiceLine, which picks the sound by the language key.
 */
#include "framework/GameCore.h"

#include "config/DataManager.h"
#include "engine/core/Log.h"
#include "framework/AssetbundleModule.h"
#include "framework/Extensions.h"
#include "framework/GameWiring.h"
#include "framework/events/GameEvents.h"
#include "framework/panels/GUIModule.h"

namespace confetti {

MonoHandle& MonoHandle::Instance()
{
    return Engine::System<MonoHandle>();
}

void MonoHandle::Start()
{
    // All are made before any is started.
    AssetbundleModule& assets = Assets();
    GUIModule& gui = Gui();
    AudioModule& audio = Audio();
    const GameWiring& wiring = GameWiring::Instance();
    ads = wiring.adsModule ? &wiring.adsModule() : nullptr;
    analytics = wiring.analyticsModule ? &wiring.analyticsModule() : nullptr;

    // The order matters: assets comes first, so that the tables and saves are loaded before the
    // other modules start. Ads and analytics may be null and are then skipped.
    for (IModule* module : std::initializer_list<IModule*>{&assets, &audio, &gui, ads, analytics})
        if (module)
            module->Start();

    // Registered before the Init panel is shown, so that audio events raised while it opens are
    // heard.
    Listen(EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE, this, [this](bool checking) { IfCheckingAudio = checking; });
    Listen(EGameEvent::GAME_COMMON_AUDIO_EVENT, this, [this](int voiceLineId) { PlayVoiceLine(voiceLineId, nullptr); });
    Listen(EGameEvent::GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE, this, &MonoHandle::PlayVoiceLine);

    gui.ShowPanel(UIPanelID::Init);
}

void MonoHandle::Update()
{
    // Ads and analytics get no update from here.
    Assets().Update();
    Audio().Update();
    Gui().Update();
}

void MonoHandle::OnApplicationFocus(bool focus)
{
    if (ads)
        ads->OnApplicationFocus(focus);
}

void MonoHandle::PlayVoiceLine(int voiceLineId, AudioFinishHandle finished)
{
    const localizationAudioItem* line = DataManager::Instance().p_localizationAudio.Find(voiceLineId);
    // A line dropped while the check is off is not recorded, so it can still play later. Dropped
    // lines do not reach PlaySound, and their finish handle is not called here.
    if (!IfCheckingAudio || !line || Contains(OnceAudios, voiceLineId))
        return;
    // Recorded before playing, so a repeated request for the line is dropped even while it is
    // still sounding.
    OnceAudios.push_back(voiceLineId);
    Audio().PlaySound(line->In(GameCore::LanguageKey()), std::move(finished), EAudioFinHandleType::Default,
                      EAudioPlayType::Multiple);
}

const localizationItem* GameCore::LanguageInfoCfg()
{
    return DataManager::Instance().GetLocalizationItemByID(LanguageID);
}

std::string_view GameCore::LanguageKey()
{
    const localizationItem* language = LanguageInfoCfg();
    // Falls back to "en" without a language row. Otherwise the view points into the row's own
    // string and is valid only as long as that is.
    return language ? std::string_view(language->languageKey) : "en";
}

void GameCore::Start()
{
    MonoHandle::Instance().Start();
    // What is routine goes unsaid from now on; trouble is still printed.
    Log::SetQuiet(true);
}

void GameCore::Update()
{
    MonoHandle::Instance().Update();
}

void GameCore::OnApplicationFocus(bool focus)
{
    MonoHandle::Instance().OnApplicationFocus(focus);
}

}
