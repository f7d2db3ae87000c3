#include "screens/UILoading.h"

#include "config/DataManager.h"
#include "engine/animation/Armature.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Atlas.h"
#include "framework/panels/GUIModule.h"
#include "framework/saves/PlayerManager.h"

namespace confetti {

void UILoading::FakeLoad(std::function<void()> finishHandle, std::vector<std::string> pictures)
{
    Gui().ShowPanel(UIPanelID::Loading, DLoading{std::move(finishHandle), std::move(pictures)});
}

std::vector<std::string> UILoading::ScenePictures(int sceneId)
{
    const tamuSceneItem* scene = DataManager::Instance().GetTamuSceneItemByID(sceneId);
    if (!scene)
        return {};
    // A scene's prefab lies in the folder of its drawings.
    const std::string& prefab = scene->scenePrefab;
    return {prefab.substr(0, prefab.rfind('/')), "dolls", "common", "ui/uitamuinteract"};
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
        // The first frame after the screen then only draws, instead of waiting for a scene's pages.
        Engine::System<Atlas>().Warm("scene", loading->pictures);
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
    // What comes after is shown in this step, and wants its own pages from now on.
    Engine::System<Atlas>().Warm("scene", {});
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
