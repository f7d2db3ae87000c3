/*
 * Shows alerts, toasts, a busy notice and a consent form as engine overlays, and registers three
 * plugin clients that use them. Alerts from the clients all go through ShowStandInAlert, which
 * makes a button for each label and reports the index of the one tapped. The alert and the consent
 * form destroy themselves first and then pass the answer to Engine::Post, rather than calling the
 * game from inside the click. ProvideStandInPrompts needs a running engine to register with.
 */
#include "platform/standins/StandInPrompts.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/system/Web.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Overlay.h"

namespace confetti {
namespace {

constexpr float ShortToastSeconds = 2, LongToastSeconds = 3.5f;

class StandInUtils final : public ITamuUtilsClient {
    void ShowLoading() override
    {
        // Repeated calls share one overlay. HideLoading does not reset the Ref, so opening it
        // again relies on the Ref testing false once its node is destroyed.
        if (!loading)
            loading = OpenOverlay("ui/notices/Busy");
    }

    void HideLoading() override
    {
        if (loading)
            loading->Destroy();
    }

    void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
                   AlertHandler callback) override
    {
        ShowStandInAlert(title, message, btns, std::move(callback));
    }

    void ShowToast(const std::string& message, bool isLong) override
    {
        Node* toast = OpenOverlay("ui/notices/Toast");
        toast->Need<Text>("ribbon/message")->text = message;
        After(toast, isLong ? LongToastSeconds : ShortToastSeconds, [toast] { toast->Destroy(); });
    }

    void GotoHuaweiMarket(const std::string& url) override { Web::OpenLink(url); }

    Ref<Node> loading;
};

class StandInAlerts final : public IAlertPlugin {
    void ShowAlertView(const std::vector<std::string>& strings, AlertHandler tapped) override
    {
        // The list holds the title, the message and then the labels, so it needs at least two
        // entries. {"Leave?", "Sure?", "No", "Yes"} shows two buttons, and Yes reports 1.
        ShowStandInAlert(strings[0], strings[1], {strings.begin() + 2, strings.end()}, std::move(tapped));
    }
};

class StandInAccount final : public ITamuUserClient {
    void Bind() override {}
    void ShowUC() override { ShowAbsent("User centre"); }
    void ShowPrivacy() override { ShowAbsent("Account privacy"); }
    void ShowProtocol() override { ShowAbsent("Terms of use"); }
    void ShowFirstParentSetting() override { ShowAbsent("Settings for parents"); }
    bool IsLogined() override { return false; }

    void ShowParentVerify(std::function<void()> verified) override
    {
        // The index of "56" in the list below; reordering the answers means changing this too.
        constexpr int RightAnswer = 0;
        ShowStandInAlert("For grown-ups", "What is seven times eight?", {"56", "48", "54"}, [verified](int button) {
            // A wrong answer closes the alert and reports nothing.
            if (button == RightAnswer && verified)
                verified();
        });
    }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& properties) override
    {
        // Analytics are registered only when there is a file to write, so without one the event is
        // dropped.
        if (auto* analytics = Engine::Find<IAnalyticsSdk>())
            analytics->LogEvent(name, properties);
    }

    static void ShowAbsent(const char* page)
    {
        ShowStandInAlert(page, "There are no accounts on this computer.", {"OK"});
    }
};

}

void ShowStandInAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                      AlertHandler tapped)
{
    Node* alert = OpenOverlay("ui/notices/Alert");
    alert->Need<Text>("title")->text = title;
    alert->Need<Text>("message")->text = message;

    // An alert without a button could never be left.
    const std::vector<std::string> labels = buttons.empty() ? std::vector<std::string>{"OK"} : buttons;
    for (int index = 0; index < std::ssize(labels); ++index) {
        // The final label gets the "last" template and those before it "other": three labels use
        // other, other, last, and a single one uses last.
        Node* button = alert->Need(index + 1 == std::ssize(labels) ? "last" : "other")->Clone(alert->Need("buttons"));
        // Switched on explicitly, so that the templates themselves can stay hidden.
        button->SetActive(true);
        button->Need<Text>("label")->text = labels[index];
        button->Need<Button>()->Clicked.Add(alert, [alert, tapped, index] {
            alert->Destroy();
            if (tapped)
                Engine::Get().Post(std::bind(tapped, index));
        });
    }
}

void ShowStandInConsentForm(std::function<void(bool consented)> answered)
{
    Node* form = OpenOverlay("ui/notices/ConsentForm");
    // Each button carries its own answer, and nothing here closes the form without one.
    for (const bool consented : {false, true})
        form->Need<Button>(consented ? "yes" : "no")->Clicked.Add(form, [form, answered, consented] {
            form->Destroy();
            Engine::Get().Post(std::bind(answered, consented));
        });
}

void ProvideStandInPrompts()
{
    Engine::Provide<ITamuUtilsClient>(std::make_unique<StandInUtils>());
    Engine::Provide<IAlertPlugin>(std::make_unique<StandInAlerts>());
    Engine::Provide<ITamuUserClient>(std::make_unique<StandInAccount>());
}

}
