#include "services/promotion/CPItem.h"

#include "engine/ui/LayoutGroup.h"
#include "services/promotion/Pages.h"

#include <fmt/core.h>

namespace confetti {
namespace {

/// A list item asks for its icon when it has been scrolled this near to the left edge of the list's view.
constexpr float NearView = 1500;
/// Analytics has no names for the list's places after this one.
constexpr int LastReportedListPosition = 7;

}

void CPItem::Fill(Node* container, const Node* itemTpl, const std::vector<GameItem>& apps, bool isStartPageItem)
{
    for (const GameItem& app : apps)
        itemTpl->Clone(container)->GetOrAdd<CPItem>()->SetInfo(app, isStartPageItem);
    container->Need<LayoutGroup>()->Arrange();
}

void CPItem::SetInfo(GameItem info, bool onStartPage)
{
    app = std::move(info);
    isStartPageItem = onStartPage;
    GetNode()->SetActive(true);
    if (isStartPageItem)
        AskForIcon();
}

void CPItem::Start()
{
    Pages::OnTap(GetNode(), this, [this] { OnClick(); });
}

void CPItem::Update()
{
    if (!handled && GetNode()->LocalPosition().x + GetNode()->Parent()->LocalPosition().x <= NearView)
        AskForIcon();
}

void CPItem::AskForIcon()
{
    handled = true;
    Pages::ShowIcon(GetNode(), app.icon);
}

void CPItem::OnClick() const
{
    const int position = GetNode()->SiblingIndex() + 1;
    if (isStartPageItem)
        Pages::Report(fmt::format("外推荐{}位置的点击次数", position));
    else if (position <= LastReportedListPosition)
        Pages::Report(fmt::format("内推荐{}位置的点击次数", position));
    Pages::OpenInStore(app.link);
}

}
