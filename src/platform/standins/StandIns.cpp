/*
 * Replaces the advert, consent, app-open, analytics and review services with local objects that
 * answer through the engine's queue. ProvideStandIns registers them all, together with the system
 * language and the prompts. Callers get their answers through Post and not from within their own
 * call, as with a real SDK. The public error strings steer the outcome: an empty one means
 * success, and any other text is passed to the caller as the failure. Queued answers refer back to
 * these objects, which must still exist when the answers run.
 */
#include "platform/standins/StandIns.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Overlay.h"
#include "platform/standins/StandInPrompts.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace confetti {
namespace {

void Post(std::function<void()> answer)
{
    Engine::Get().Post(std::move(answer));
}

// Good for one showing, even if that showing fails. It refers to the SDK that made it, which must
// outlive it.
class AdvertCard final : public IAdvert {
public:
    AdvertCard(const StandInAdverts& sdk, AdvertKind kind) : sdk(sdk), kind(kind) {}

    bool CanShow() const override { return !used; }

    void Show(Listener listener) override
    {
        used = true;
        // A failed showing reports only the failure: it is neither opened nor closed, and earns no
        // reward.
        if (!sdk.showError.empty())
            return Post(std::bind(listener.failed, sdk.showError));
        Post(listener.opened);
        Node* card = OpenOverlay("ui/notices/AdvertCard");
        card->Need<Button>("close")->Clicked.Add(card, [card, listener, kind = kind] {
            card->Destroy();
            // The reward is queued before the closing, so a listener knows of it by the time the
            // advert is closed.
            if (kind == AdvertKind::Rewarded)
                Post(std::bind(listener.rewarded, "Reward", 1));
            Post(listener.closed);
        });
    }

private:
    const StandInAdverts& sdk;
    AdvertKind kind;
    bool used = false;
};

SystemLanguage ReadSystemLanguage()
{
    // The first variable that is set and not empty decides: with LC_ALL empty and LANG as
    // zh_CN.UTF-8 the result is Chinese. Any other locale, even C, counts as English, and with
    // none set the default SystemLanguage is returned.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return {std::string_view(locale).starts_with("zh") ? "Chinese" : "English"};
    return {};
}

}

void ProvideStandIns(const std::string& analyticsFile, bool consentRequired, std::function<bool()> isMinimised)
{
    Engine::Provide<IAdvertSdk>(std::make_unique<StandInAdverts>());
    Engine::Provide<IConsentSdk>(std::make_unique<StandInConsent>(consentRequired));
    Engine::Provide<IAdmobExtClient>(std::make_unique<StandInAppOpen>(std::move(isMinimised)));
    if (!analyticsFile.empty())
        Engine::Provide<IAnalyticsSdk>(std::make_unique<StandInAnalytics>(analyticsFile));
    Engine::Provide<IReviewService>(std::make_unique<StandInReview>());
    Engine::Provide(std::make_unique<SystemLanguage>(ReadSystemLanguage()));
    ProvideStandInPrompts();
}

void StandInAdverts::Initialize(std::function<void()> done)
{
    ++initializations;
    Post(std::move(done));
}

void StandInAdverts::Load(AdvertKind kind, const std::string&, Loaded loaded)
{
    ++loads;
    // The error is read when the answer runs, so one set after this call still counts.
    Post([this, kind, loaded] {
        loaded(loadError.empty() ? std::make_shared<AdvertCard>(*this, kind) : nullptr, loadError);
    });
}

void StandInConsent::Update(const Request&, Answer answer)
{
    Post([this, answer] {
        // Once an update has succeeded, a later failure does not undo it; only Reset does.
        known = known || updateError.empty();
        answer(updateError);
    });
}

void StandInConsent::ShowFormIfRequired(Answer answer)
{
    if (formError.empty() && IsFormDue())
        return ShowForm(std::move(answer));
    // Serves two cases: the form's error, or an empty error when no form is due.
    Post(std::bind(std::move(answer), formError));
}

void StandInConsent::ShowPrivacyOptionsForm(Answer answer)
{
    if (!formError.empty())
        return Post(std::bind(std::move(answer), formError));
    // Opens even when no form is due, so that an earlier choice can be changed.
    ShowForm(std::move(answer));
}

void StandInConsent::ShowForm(Answer answer)
{
    ShowStandInConsentForm([this, answer](bool consented) {
        // The choice is stored before the answer, so a caller that asks CanRequestAds in its
        // callback sees the new state.
        formDue = false;
        refused = !consented;
        answer("");
    });
}

void StandInAppOpen::Init(Listener& newListener)
{
    // Only the address is kept, so the listener must outlive this object's answers.
    listener = &newListener;
    Engine::Get().FocusChanged.Add(&Engine::Get(), [this](bool focus) {
        // The exchange settles the debt as it reads it, so one trip to the background brings one
        // advert, however often the focus changes.
        if (focus && std::exchange(owesCompletion, false))
            ShowOpenAd();
    });
    ShowSplash(0);
}

void StandInAppOpen::ShowSplash(float)
{
    Post([this] { error.empty() ? listener->OnSplashComplete() : listener->OnSplashFailed(error); });
}

void StandInAppOpen::CacheOpenAd(const std::string&, int)
{
    Post([this] { error.empty() ? listener->OnOpenAdLoaded() : listener->OnOpenAdFailed(error); });
}

void StandInAppOpen::ShowOpenAd()
{
    Post([this] { error.empty() ? listener->OnOpenAdShowed() : listener->OnOpenAdFailed(error); });
    After(&Engine::Get(), seconds, [this] { Post([this] { listener->OnOpenAdComplete(); }); });
}

bool StandInAppOpen::IsAppBackground()
{
    // The question also records the answer: if the window is minimised, an advert is owed when the
    // focus returns. Asking again while it is visible cancels that.
    owesCompletion = isMinimised();
    return owesCompletion;
}

void StandInAnalytics::CheckDependencies(std::function<void(int)> answer)
{
    constexpr int Unavailable = 1;
    // Appending nothing tests whether the file can be written without adding a line. Append
    // returns something only on failure.
    Post(std::bind(std::move(answer), Files::Append(file, "", LargestFile) ? Unavailable : Available));
}

void StandInAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    using Json = nlohmann::json;
    Json line = {{"name", name}, {"parameters", Json::object()}};
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    if (auto failure =
            Files::Append(file, line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n", LargestFile);
        failure && said.insert(*failure).second)
        Log::Warning("{}", *failure);
}

void StandInAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    // Stored as an ordinary event: a property "mode" set to "easy" gives
    // {"name":"user_property","parameters":{"mode":"easy"}}.
    LogEvent("user_property", {{name, value}});
}

void StandInReview::RequestReviewFlow(Requested requested)
{
    Post(std::bind(std::move(requested), "desktop", requestError));
}

void StandInReview::LaunchReviewFlow(const std::string&, Launched launched)
{
    ++launches;
    Post(std::bind(std::move(launched), launchError));
}

}
