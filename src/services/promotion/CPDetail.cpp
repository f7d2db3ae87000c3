/*
 * Fills the page of promoted apps from the feed and slides it in from below. Awake finds the nodes
 * that the other methods use, Start fills the tiles and the list once, and Show fits the page to
 * the screen and starts the slide each time.
 */
#include "services/promotion/CPDetail.h"

#include "engine/animation/Tween.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "services/promotion/CPItem.h"
#include "services/promotion/CPNSData.h"
#include "services/promotion/Pages.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr float RestingHeight = 19;
constexpr float SlideSeconds = 0.5f;

/// The share of the screen that is left free above and below the page, from a 4:3 screen to a 16:9 one.
constexpr float SquareAspect = 1.33f, WideAspect = 1.77f;
constexpr float SquareMargin = 0.1f, WideMargin = 0.05f;

void SetUpTile(Node* tile, const GameItem& app, const char* eventName)
{
    Pages::ShowIcon(tile, app.icon);
    // The link is copied into the handler, but the event name is kept as a pointer, so it must
    // outlive the tile, as a string literal does.
    Pages::OnTap(tile, tile, [link = app.link, eventName] {
        Pages::Report(eventName);
        Pages::OpenInStore(link);
    });
}

}

void CPDetail::Awake()
{
    content = GetNode()->Need<RectTransform>("content");
    btnClose = GetNode()->Need("content/btnClose");
}

void CPDetail::Start()
{
    const Config::ConfigData& feed = CPNSData::Instance().config.config;
    Node* page = content->GetNode();
    Pages::OnTap(btnClose, this, [this] { GetNode()->SetActive(false); });
    SetUpTile(page->Need("newGameItem"), feed.newGame, "更新位置的点击次数");
    SetUpTile(page->Need("featuredGameItem"), feed.feature, "热门推荐的点击次数");
    CPItem::Fill(page->Need("shelf/list/content"), page->Need("itemTpl"), feed.detailList, false);
}

void CPDetail::Show()
{
    GetNode()->SetActive(true);
    FitToScreen();
    // Hidden until the slide has ended, so the page cannot be closed by this button on its way in.
    btnClose->SetActive(false);

    Node* page = content->GetNode();
    page->SetLocalXY({page->LocalPosition().x, -Screen::Height() / 2});
    // A slide left over from an earlier Show would otherwise move the page along with the new one.
    KillTweensOf(this);
    LocalMoveYTo(this, page, RestingHeight, SlideSeconds).OnComplete([this] { btnClose->SetActive(true); });
}

void CPDetail::FitToScreen()
{
    // Zero at an aspect of 1.33 and one at 1.77. At 1.55 it is 0.5, which gives a margin of 0.075;
    // narrower or wider screens are clamped to the nearer end.
    const float wideness = (Screen::Width() / Screen::Height() - SquareAspect) / (WideAspect - SquareAspect);
    const float margin = Lerp(SquareMargin, WideMargin, std::clamp(wideness, 0.f, 1.f));
    content->SetAnchors({0.5f, margin}, {0.5f, 1 - margin});
}

}
