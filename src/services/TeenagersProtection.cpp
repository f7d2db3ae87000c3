/*
 * Shows a notice on a Chinese system until it has been accepted, and then lets the caller go on.
 * Show keeps the caller's callback and wires the buttons; the two answers, Accept and Decline,
 * both go through TakePress first. The acceptance is kept in the preferences, so later runs call
 * back at once.
 */
#include "services/TeenagersProtection.h"

#include "config/Settings.h"
#include "engine/core/Resources.h"
#include "engine/sdk/NativePlugins.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Overlay.h"
#include "framework/Extensions.h"
#include "services/TamuUtils.h"

namespace confetti {
namespace {

constexpr const char* TEENAGER_KEY = "yomri_teenager_protection";
constexpr float LockSeconds = 1;

}

void TeenagersProtection::Show(std::function<void()> completeCallback)
{
    // This asks for the system's language, not the game's; the search also matches longer names
    // that contain the word.
    const bool chinese = Engine::System<SystemLanguage>().name.find("Chinese") != std::string::npos;
    if (!chinese || Preferences::GetInt(TEENAGER_KEY) == 1) {
        if (completeCallback)
            completeCallback();
        return;
    }
    completeCB = std::move(completeCallback);
    declinedOnce = false;
    // A lock still running from an earlier notice would swallow the first press on this one.
    lock.Stop();

    DestroyObj(content);
    content = OpenOverlay("ui/notices/MinorsNotice");
    content->Need<Button>("btnNo")->Clicked.Add(this, &TeenagersProtection::Decline);
    content->Need<Button>("btnYes")->Clicked.Add(this, &TeenagersProtection::Accept);
    content->Need<Button>("btnLink")->Clicked.Add(this,
                                                  [] { TamuUtils::OpenInStore(Settings::Get().childrenPrivacyLink); });
}

bool TeenagersProtection::TakePress()
{
    if (lock.IsRunning())
        return false;
    // The routine's body is empty, since only the second in which it runs matters.
    lock = After(this, LockSeconds, [] {});
    return true;
}

void TeenagersProtection::Decline()
{
    if (!TakePress())
        return;
    // The exchange gives the old value: false on the first press, which changes the text, and true
    // on the second, which quits.
    if (std::exchange(declinedOnce, true))
        return Engine::Get().Quit();
    auto* txtContent = content->Need<Image>("txtContent");
    txtContent->SetSprite(Resources::Load<Sprite>("ui/notices/MinorsNotice/txt2"));
    txtContent->SetNativeSize();
    content->Need<Button>("btnLink")->SetInteractable(true);
}

void TeenagersProtection::Accept()
{
    if (!TakePress())
        return;
    Preferences::SetInt(TEENAGER_KEY, 1);
    content->Destroy();
    // The member is emptied before the call, so a callback that calls Show again can store a new
    // one.
    if (const auto complete = std::exchange(completeCB, nullptr))
        complete();
}

}
