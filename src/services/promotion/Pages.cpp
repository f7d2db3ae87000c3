/*
 * Holds the small steps that the pages share: wiring a tap, reporting it, showing a downloaded
 * icon and opening a store link.
 */
#include "services/promotion/Pages.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/GameConfig.h"
#include "framework/audio/AudioModule.h"
#include "services/TamuUtils.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/CPNSData.h"

namespace confetti::Pages {

void OnTap(Node* button, const Object* owner, std::function<void()> action)
{
    button->GetOrAdd<Button>()->Clicked.Add(owner, [action = std::move(action)] {
        PlaySound(GameConfig::COMMON_UI_CLICK_AUDIO_ID);
        action();
    });
}

void Report(const std::string& eventName)
{
    CPNSData::Instance().OnLogEvent(eventName);
}

void ShowIcon(Node* holder, const std::string& url)
{
    // The holder stays as it was until the icon arrives, and the picture is set before the node is
    // switched on.
    CPManager::Instance().AppendIcon(url).WhenReady(holder, [holder](SpritePtr icon) {
        holder->Need<Image>("icon")->SetSprite(std::move(icon));
        holder->SetActive(true);
    });
}

void OpenInStore(const std::string& link)
{
    // An empty link is dropped here, so callers need not check for it.
    if (!link.empty())
        TamuUtils::OpenInStore(link);
}

}
