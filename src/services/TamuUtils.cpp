/*
 * Wraps the platform's loading sign, alerts, toasts and store pages. Calls that need the client do
 * nothing without it, while store links go through Grownups. The rating and update questions share
 * Ask, and their Yes leads to the game's own store page.
 */
#include "services/TamuUtils.h"

#include "config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/sdk/NativePlugins.h"
#include "services/settings/Grownups.h"

namespace confetti::TamuUtils {
namespace {

ITamuUtilsClient* Client()
{
    return Engine::Find<ITamuUtilsClient>();
}

void Ask(const AlertData& question, std::function<void()> onYes)
{
    // The position of btnYes in the list below; No is 0 and simply ends the question.
    constexpr int Yes = 1;
    ShowAlert(question.title, question.message, {question.btnNo, question.btnYes}, [onYes](int button) {
        if (button == Yes)
            onYes();
    });
}

void OpenOwnStorePage(const char* query)
{
    // Without an application id no page is opened. The query is added straight after the id, so it
    // must bring its own leading "&" or be empty.
    if (const std::string& id = Settings::Get().applicationId; !id.empty())
        OpenInStore("market://details?id=" + id + query);
}

}

void OpenInStore(const std::string& link)
{
    Grownups::OpenLink(link);
}

void ShowLoading()
{
    if (Client())
        Client()->ShowLoading();
}

void HideLoading()
{
    if (Client())
        Client()->HideLoading();
}

void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
               std::function<void(int)> callback)
{
    // Without a client the callback never runs, so nothing may depend on an answer.
    if (Client())
        Client()->ShowAlert(title, message, btns, std::move(callback));
}

void ShowToast(const std::string& message, bool isLong)
{
    if (Client())
        Client()->ShowToast(message, isLong);
}

void GotoHuaweiMarket(const std::string& url)
{
    if (Client())
        Grownups::Then([url] { Client()->GotoHuaweiMarket(url); });
}

void ShowRateAlert(std::function<void()> onClose)
{
    Ask(rateUsEn, [onClose] {
        if (onClose)
            onClose();
        Jump2Rate();
    });
}

void Jump2Rate()
{
    OpenOwnStorePage("&showAllReviews=true");
}

void ShowUpdateHint()
{
    Ask(newVersionEn, Jump2Update);
}

void Jump2Update()
{
    OpenOwnStorePage("");
}

}
