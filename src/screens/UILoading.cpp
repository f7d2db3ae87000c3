#include "screens/UILoading.h"

#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "framework/panels/GUIModule.h"
#include "framework/saves/PlayerManager.h"

namespace confetti {

void UILoading::FakeLoad(std::function<void()> finishHandle)
{
    Gui().ShowPanel(UIPanelID::Loading, DLoading{std::move(finishHandle)});
}

void UILoading::OnInit()
{
    LoadingPanel = GetNode()->Need("LoadingPanel");
    wwwPanel = GetNode()->Need("wwwPanel");
    for (Armature* animation : LoadingPanel->GetAllInChildren<Armature>())
        dbAnims.emplace_back(animation->GetNode());
}

void UILoading::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    if (const auto* loading = std::any_cast<DLoading>(&data)) {
        ChooseLayout();
        waiting = StartRoutine(this, Wait(*loading));
    }
}

void UILoading::OnClose()
{
    UIBase::OnClose();
    if (CurAnimGo)
        CurAnimGo->SetActive(false);
    CurAnimGo = nullptr;
    waiting.Stop();
}

void UILoading::ChooseLayout()
{
    const bool promotion = Player().isloading != 0;
    Player().isloading = promotion ? 0 : 1;
    LoadingPanel->SetActive(!promotion);
    wwwPanel->SetActive(promotion);
    if (!promotion) {
        CurAnimGo = Random::Pick(dbAnims);
        CurAnimGo->SetActive(true);
    }
}

Routine UILoading::Wait(DLoading data)
{
    co_await Seconds(WAIT_DURATION);
    if (data.FinishHandle)
        data.FinishHandle();
    // If that opened the map or the HUD, this panel has gone already.
    Close(EUIpanelCloseType::Default);
}

}
