/*
 * Opens and closes a settings menu from its gear and leads to the privacy pages and the contact
 * page. Load reads the direction, Awake finds the nodes, and Start wires the buttons and turns the
 * menu, so they must run in that order. The policy and contact entries pass the grown-ups' gate
 * first, while the privacy options form is opened directly.
 */
#include "services/settings/SettingUI.h"

#include "config/Settings.h"
#include "engine/core/Data.h"
#include "engine/input/Fingers.h"
#include "engine/ui/EventSystem.h"
#include "services/adverts/UMPController.h"
#include "services/promotion/Feeds.h"
#include "services/promotion/Pages.h"
#include "services/settings/ForParents.h"
#include "services/settings/Grownups.h"

namespace confetti {
namespace {

constexpr std::string_view ProductName = "Confetti";
/// The publisher has one policy page for all apps, which is told the app's name after this.
constexpr const char* AppFragment = "#app=";

/// In the order of ExpandDirection. The menu is drawn hanging down.
constexpr struct {
    std::string_view name;
    float degrees;
} Directions[] = {{"up", 180}, {"down", 0}, {"left", -90}, {"right", 90}};

void OpenPrivacyPolicy()
{
    Pages::Report("隐私政策按钮的点击次数");
    const std::string& page = Settings::Get().privacyPolicyPage;
    // The fragment is added only if the page does not end with it already, so both forms of the
    // setting end in "#app=Confetti".
    Grownups::OpenLink(page + (page.ends_with(AppFragment) ? "" : AppFragment) + Feeds::PercentEncode(ProductName));
}

void OpenPrivacyOptions()
{
    Pages::Report("隐私选项按钮的点击次数");
    UMPController::Instance().ShowPrivacyOptionsForm();
}

}

void SettingUI::Load(const Data& data)
{
    // A missing or unknown direction matches no name and leaves the menu hanging down.
    for (std::size_t i = 0; i < std::size(Directions); ++i)
        if (data["direction"].String() == Directions[i].name)
            expandDirection = static_cast<ExpandDirection>(i);
}

void SettingUI::Awake()
{
    btnSetting = GetNode()->Need("btnSetting");
    menuObj = GetNode()->Need("menu");
}

void SettingUI::Start()
{
    Pages::OnTap(btnSetting, this, [this] { OnGear(); });
    Pages::OnTap(menuObj->Need("btnContact"), this, [this] { OnContact(); });
    Pages::OnTap(menuObj->Need("btnPrivacy"), this, OpenPrivacyPolicy);
    Pages::OnTap(menuObj->Need("btnOption"), this, OpenPrivacyOptions);
    menuObj->Need("btnPrivacy")->SetActive(!Settings::Get().privacyPolicyPage.empty());
    Fingers::Get().Pressed.Add(this, &SettingUI::OnPress);
    ChangeDirection(expandDirection);
}

void SettingUI::ChangeDirection(ExpandDirection direction)
{
    expandDirection = direction;
    const float degrees = Directions[static_cast<int>(direction)].degrees;
    menuObj->SetLocalAngles({0, 0, degrees});
    // The entries turn back by the same angle: in a menu turned by 180 degrees, each is turned by
    // -180 and stays upright.
    for (Node* entry : menuObj->Children())
        entry->SetLocalAngles({0, 0, -degrees});
}

void SettingUI::OnGear()
{
    Pages::Report("设置按钮的点击次数");
    const bool opening = !menuObj->ActiveSelf();
    // Whether the option is needed is asked at each opening, so a change since the last one shows.
    if (opening)
        menuObj->Need("btnOption")->SetActive(UMPController::Instance().PrivacyOptionRequired());
    menuObj->SetActive(opening);
}

void SettingUI::OnContact()
{
    Pages::Report("联系我们按钮的点击次数");
    // The contact page is made only after the gate is passed, and then kept in contactView for the
    // next time.
    Grownups::Then([this] { Pages::Raise<ForParents>(contactView).Show(); });
}

void SettingUI::OnPress(int finger, Vec2 position)
{
    // Only the first finger closes the menu, and only while the menu is really on screen.
    if (finger != 0 || !menuObj->ActiveInHierarchy())
        return;
    // A press on the gear is left to the gear's click, which would otherwise open the menu again.
    for (const Node* hit : EventSystem::RaycastAll(position))
        if (hit->IsWithin(menuObj) || hit->IsWithin(btnSetting))
            return;
    menuObj->SetActive(false);
}

}
