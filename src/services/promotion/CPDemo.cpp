/*
 * Wires three buttons to the promotion feeds and their two pages, and opens the start page when
 * the privacy step is complete.
 */
#include "services/promotion/CPDemo.h"

#include "engine/core/Log.h"
#include "services/promotion/Feeds.h"
#include "services/promotion/Pages.h"

namespace confetti {

void CPDemo::Start()
{
    Node* root = GetNode();
    Pages::OnTap(root->Need("btnFeeds"), this, StartPromotionFeeds);
    Pages::OnTap(root->Need("btnStartPage"), this, [root] { root->Need("startPage")->SetActive(true); });
    Pages::OnTap(root->Need("btnLoadingPage"), this, [root] {
        Node* page = root->Need("loadingPage");
        // A second tap hides the page again, whereas the start page's button only ever shows it.
        page->SetActive(!page->ActiveSelf());
    });
}

void CPDemo::OnPrivacyComplete()
{
    Log::Debug("进入游戏吧");
    GetNode()->Need("startPage")->SetActive(true);
}

}
