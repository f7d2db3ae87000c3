#pragma once

#include "engine/core/Component.h"
#include "engine/sdk/AnalyticsSdk.h"

namespace confetti {

/// The publisher's account SDK. Until DoInit has bound one, its pages do not show and its events are dropped.
namespace TamuUser {

void DoInit();
void ShowUC();
void ShowPrivacy();
void ShowProtocol();
/// The callback runs only if a parent answers the game's own sum, which shows with or without the SDK.
void ShowParentVerify(std::function<void()> callback);
bool IsLogined();
void ShowFirstParentSetting();
/// There is nothing to show first on this platform, so the callback runs at once.
void ShowPrivacyAtFirst(const std::function<void()>& callback);
void LogEvent(const std::string& evtName);
void LogEvent(const std::string& evtName, const std::string& propertyName, AnalyticsParameter::Value propertyValue);

}

/// Makes its node's button open the user centre.
class TamuUCBtn final : public Component {
public:
    void Start() override;
};

/// The permission to track, which this platform does not ask for.
namespace ATT {

void OnReady(const std::function<void(bool allowed)>& completeAction);

}
}
