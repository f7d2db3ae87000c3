/*
 * Shows the privacy notice, grows it into view and records that it was accepted. Accepting stores
 * the choice and lets the waiting startup gate go on, while declining quits the game.
 */
#include "services/settings/PrivacyDetail.h"

#include "config/Settings.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/system/Preferences.h"
#include "services/promotion/Pages.h"
#include "services/settings/Grownups.h"

namespace confetti {
namespace {

constexpr float GrowSeconds = 0.5f;

}

void PrivacyDetail::Awake()
{
    Node* content = GetNode()->Need("content");
    // Both languages have their own pair of buttons, and both pairs are wired whichever is shown.
    for (Node* language : {content->Need("en"), content->Need("zh")}) {
        Pages::OnTap(language->Need("btnAccept"), this, [this] { Accept(); });
        Pages::OnTap(language->Need("btnDicline"), this, [] { Engine::Get().Quit(); });
    }
    Node* btnPrivacy = content->Need("btnPrivacy");
    btnPrivacy->SetActive(!Settings::Get().privacyPage.empty());
    Pages::OnTap(btnPrivacy, this, [] { Grownups::OpenLink(Settings::Get().privacyPage); });
}

void PrivacyDetail::Show()
{
    Node* content = GetNode()->Need("content");
    GetNode()->SetActive(true);
    content->SetActive(true);
    content->SetLocalScale(Vec3(0));
    // A tween still running from an earlier Show would work against the new one.
    KillTweensOf(this);
    ScaleTo(this, content, Vec3(1), GrowSeconds);
}

void PrivacyDetail::Accept()
{
    GetNode()->SetActive(false);
    // The choice is stored before the gate is told, so whatever the gate starts can already read
    // it.
    Preferences::SetInt(YomriPrivacy::AcceptedKey, 1);
    if (YomriPrivacy* gate = YomriPrivacy::Instance())
        gate->OnPrivacyComplete();
}

}
