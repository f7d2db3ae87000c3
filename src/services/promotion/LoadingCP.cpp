/*
 * Fills the row's places with the feed's apps, at once if LoadingCpManager is ready and otherwise
 * on its OnReady, and lights the dots by counting steps.
 */
#include "services/promotion/LoadingCP.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "services/promotion/Pages.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr int StepsPerDot = Time::StepsPerSecond / 2;

}

void LoadingCpItemView::SetData(const LoadingCPDataItem& app)
{
    link = app.link;
    Pages::ShowIcon(GetNode(), app.icon);
}

void LoadingCpItemView::Start()
{
    // The link is read at the tap, so SetData may come after Start.
    Pages::OnTap(GetNode(), this, [this] { Pages::OpenInStore(link); });
}

void LoadingCP::Start()
{
    LoadingCpManager& manager = LoadingCpManager::Instance();
    if (manager.Ready())
        FillItems();
    else
        manager.OnReady.Add(this, &LoadingCP::FillItems);
}

void LoadingCP::FillItems()
{
    LoadingCpManager& manager = LoadingCpManager::Instance();
    manager.OnReady.Remove(this);
    const std::vector<LoadingCpItemView*> items = GetNode()->GetAllInChildren<LoadingCpItemView>();
    for (std::size_t i = 0; i < std::min({items.size(), manager.list.size(), LoadingCpManager::SHOWN_APPS}); ++i)
        items[i]->SetData(manager.list[i]);
}

void LoadingCP::Update()
{
    const std::vector<Node*>& dots = GetNode()->Need("dots")->Children();
    // With three dots and, say, 30 steps to a dot, steps runs from 0 to 89; at 45 the first dot's
    // alpha is 1, the second's 0.5 and the third's 0.
    if (++steps >= StepsPerDot * std::ssize(dots))
        steps = 0;
    for (int i = 0; i < std::ssize(dots); ++i)
        dots[i]->Need<Image>()->color.a = std::clamp(static_cast<float>(steps) / StepsPerDot - i, 0.f, 1.f);
}

}
