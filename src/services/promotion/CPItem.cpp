#include "services/promotion/CPItem.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/Pages.h"

#include <fmt/core.h>

namespace confetti {
namespace {

/// An item asks for its icon when it has been scrolled this near to the left edge of its row's view, and not yet
/// further out to the left than `FarOut`.
constexpr float NearView = 1500;
/// An item that has been scrolled this much further out, on either side, lets go of its icon, and asks for it again
/// once it is back. So what a row holds is what it shows and a little around it, however long it is.
constexpr float FarOut = 300;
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
}

void CPItem::Start()
{
    laidOut = GetNode()->Need<Image>("icon")->GetSprite();
    Pages::OnTap(GetNode(), this, [this] { OnClick(); });
}

void CPItem::Update()
{
    const float inView = GetNode()->LocalPosition().x + GetNode()->Parent()->LocalPosition().x;
    if (!handled && inView <= NearView && inView >= -FarOut)
        AskForIcon();
    else if (handled && (inView > NearView + FarOut || inView < -2 * FarOut))
        LetGoOfIcon();
}

void CPItem::AskForIcon()
{
    handled = true;
    Pages::ShowIcon(GetNode(), app.icon);
}

void CPItem::LetGoOfIcon()
{
    handled = false;
    CPManager::Instance().AppendIcon(app.icon).StopWaiting(GetNode());
    GetNode()->Need<Image>("icon")->SetSprite(laidOut);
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
