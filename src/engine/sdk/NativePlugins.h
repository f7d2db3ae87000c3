#pragma once

#include "engine/sdk/AnalyticsSdk.h"

// What the game asks of the system and of the store around it. app/ provides each to the engine, and the game runs
// without any that it does not. All of them answer in Phase::Answers, never inside the call.

namespace confetti {

/// The store's review prompt. Whether one really shows is the store's decision.
class IReviewService {
public:
    /// An error is the name of its code, and empty on success.
    using Requested = std::function<void(const std::string& reviewInfo, const std::string& error)>;
    using Launched = std::function<void(const std::string& error)>;

    virtual ~IReviewService() = default;
    virtual void RequestReviewFlow(Requested requested) = 0;
    virtual void LaunchReviewFlow(const std::string& reviewInfo, Launched launched) = 0;
};

/// Takes the index of the button that was tapped.
using AlertHandler = std::function<void(int button)>;

class ITamuUtilsClient {
public:
    virtual ~ITamuUtilsClient() = default;
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
                           AlertHandler callback) = 0;
    virtual void ShowToast(const std::string& message, bool isLong) = 0;
    virtual void GotoHuaweiMarket(const std::string& url) = 0;
};

class IAlertPlugin {
public:
    virtual ~IAlertPlugin() = default;
    /// The title, the message and at least one button.
    virtual void ShowAlertView(const std::vector<std::string>& strings, AlertHandler tapped) = 0;
};

/// The publisher's accounts, with their own pages and their own analytics.
class ITamuUserClient {
public:
    virtual ~ITamuUserClient() = default;
    /// Once, before anything else.
    virtual void Bind() = 0;
    virtual void ShowUC() = 0;
    virtual void ShowPrivacy() = 0;
    virtual void ShowProtocol() = 0;
    virtual void ShowParentVerify(std::function<void()> verified) = 0;
    virtual bool IsLogined() = 0;
    virtual void ShowFirstParentSetting() = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& properties) = 0;
};

/// The language of the system, which need not be the game's.
struct SystemLanguage {
    /// In English, such as "ChineseSimplified".
    std::string name = "English";
};

}
