/*
 * Shows system alerts through the platform's plugin and builds the update reminder on top of them.
 */
#include "services/MyAlert.h"

#include "config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/NativePlugins.h"
#include "framework/GameCore.h"
#include "services/TamuUtils.h"

namespace confetti {

void MyAlert::ShowAlertDialog(const std::vector<std::string>& strings, std::function<void(int)> callBack)
{
    auto* plugin = Engine::Find<IAlertPlugin>();
    // Three is the least that makes an alert: title, message and one button.
    if (strings.size() < 3)
        return Log::Error("AlertView requires at least 3 strings");
    if (!plugin)
        return Log::Warning("AlertView not supported on this platform");
    plugin->ShowAlertView(strings, [callBack](int button) {
        Log::Debug("Button tapped: {}", button);
        if (callBack)
            callBack(button);
    });
}

void GetNewVersion::RemindUpdate()
{
    // The index counts buttons only, not the title and message before them: btnNo is 0 and btnYes
    // is 1. Any other answer leaves the store closed.
    constexpr int UpdateButton = 1;
    const AlertData& texts = GameCore::LanguageKey() == "cn" ? TamuUtils::newVersionZh : TamuUtils::newVersionEn;
    MyAlert::ShowAlertDialog({texts.title, texts.message, texts.btnNo, texts.btnYes}, [](int button) {
        if (button == UpdateButton)
            TamuUtils::OpenInStore(Settings::Get().updateLink);
    });
}

}
