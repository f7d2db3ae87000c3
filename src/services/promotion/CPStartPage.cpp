#include "services/promotion/CPStartPage.h"

#include "services/promotion/CPItem.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/CPNSData.h"
#include "services/promotion/Pages.h"

namespace confetti {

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
    config.OnReady.Remove(this);
    const Config::ConfigData& feed = config.config;

    CPManager::Instance().ShowRecDetail();
    Pages::ShowIcon(btnFeatured, feed.rec.icon);
    if (feed.hoticon.empty())
        btnHot->SetActive(true);
    else
        Pages::ShowIcon(btnHot, feed.hoticon);

    Node* page = GetNode();
    page->Need("row")->SetActive(!feed.startPageList.empty());
    CPItem::Fill(page->Need("row/content"), page->Need("itemTpl"), feed.startPageList, true);
}

}
