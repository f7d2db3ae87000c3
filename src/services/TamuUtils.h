#pragma once

#include <functional>
#include <string>
#include <vector>

namespace confetti {

/// The texts of a question with two answers.
struct AlertData {
    const char *title, *message, *btnYes, *btnNo;
};

/// Store links, and the system's own small prompts. Without the utility plugin the prompts do not show.
namespace TamuUtils {

inline constexpr AlertData rateUsZh{
    "请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢", "给好评", "稍后提醒"};
inline constexpr AlertData rateUsEn{"Rate this game",
                                    "Rate this game please! We appreciate your comments as they means a lot to us!",
                                    "Rate it Now", "Remind Me Later"};
inline constexpr AlertData newVersionZh{"新版本发布啦", "新功能，快去体验吧!", "去更新", "稍后"};
inline constexpr AlertData newVersionEn{"New Version Available", "A new version is available.Please update now.",
                                        "Update", "Later"};

/// Opens an http, https or market link once a grown-up has answered the sum. An empty one does nothing.
void OpenInStore(const std::string& link);

void ShowLoading();
void HideLoading();
/// The callback gets the index of the button that was tapped.
void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
               std::function<void(int)> callback);
void ShowToast(const std::string& message, bool isLong);
void GotoHuaweiMarket(const std::string& url);

/// A yes runs onClose, and then opens the game's reviews in the store.
void ShowRateAlert(std::function<void()> onClose);
void Jump2Rate();
void ShowUpdateHint();
void Jump2Update();

}
}
