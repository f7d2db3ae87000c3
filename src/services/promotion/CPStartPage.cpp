/*
 * Wires the two buttons of the start page and fills it from the cross-promotion feed. Start fills
 * at once when the feed is ready, and otherwise leaves Fill to the OnReady signal, so the page
 * works whichever comes first.
 */
#include "services/promotion/CPStartPage.h"

#include "engine/ui/RectTransform.h"
#include "services/promotion/CPItem.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/CPNSData.h"
#include "services/promotion/Pages.h"

#include <algorithm>

namespace confetti {
namespace {

// Narrows the tray by the width that its items leave unused. With a row 1000 wide and content of
// 700 it loses 300; content wider than the row gives a negative difference, which max turns into
// no change.
void ShrinkToRow(const Node* tray)
{
    const auto size = [tray](const char* path) { return tray->Need<RectTransform>(path)->Size(); };
    const float spare = std::max(0.f, size("row").x - size("row/content").x);
    tray->Need<RectTransform>()->SetSize(size(".") - Vec2(spare, 0));
}

}

void CPStartPage::Start()
{
    btnHot = GetNode()->Need("btnHot");
    btnFeatured = GetNode()->Need("btnFeatured");
    Pages::OnTap(btnHot, this, [] {
        Pages::Report("弹窗推荐按钮点击次数");
        CPManager::Instance().ShowRecDetail();
    });
    Pages::OnTap(btnFeatured, this, [] {
        Pages::Report("热门推荐按钮点击次数");
        Pages::OpenInStore(CPNSData::Instance().config.config.rec.link);
    });

    Config& config = CPNSData::Instance().config;
    if (config.IsReady())
        Fill();
    else
        config.OnReady.Add(this, &CPStartPage::Fill);
}

void CPStartPage::Fill()
{
    Config& config = CPNSData::Instance().config;
    // Fill adds copies of the template, so a second OnReady would add the apps again.
    config.OnReady.Remove(this);
    const Config::ConfigData& feed = config.config;

    CPManager::Instance().ShowRecDetail();
    Pages::ShowIcon(btnFeatured, feed.rec.icon);
    if (feed.hoticon.empty())
        btnHot->SetActive(true);
    else
        Pages::ShowIcon(btnHot, feed.hoticon);

    Node* tray = GetNode()->Need("tray");
    tray->SetActive(!feed.startPageList.empty());
    CPItem::Fill(tray->Need("row/content"), GetNode()->Need("itemTpl"), feed.startPageList, true);
    // Must follow CPItem::Fill, which adds and arranges the items whose container is measured
    // here.
    ShrinkToRow(tray);
}

}
