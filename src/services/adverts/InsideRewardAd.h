#pragma once

#include "framework/Singleton.h"
#include "framework/timing/CountDown_C.h"

#include <string>

namespace confetti {

class VideoPlayer;

/// Our own rewarded advert: a film about one of two other games, which has to be watched to its end.
class InsideRewardAd final : public Singleton<InsideRewardAd> {
public:
    InsideRewardAd();

    /// When the advert closes, the callback hears whether the countdown had ended.
    void ShowAds(std::function<void(bool rewarded)> callback);
    void ShowAds(std::function<void()> callback);

private:
    struct PromotedGame {
        std::string title, intro, video, icon, link;
        void (*countClick)();
    };

    void ChooseGame();
    void CdStep(float timeLeft);
    void ShowFinishedPanel();
    void CloseBtnClick();
    void CloseSkipHint();
    void OpenMarket();
    void CloseAd();

    Ref<Node> page, adPanel, skipHintPanel, finishedPanel, skipBtn;
    Ref<VideoPlayer> video;
    CountDown_C cd{false};
    PromotedGame game;
    bool canSkip = false;
    bool canReward = false;
    std::function<void(bool)> onReward;
};

}
