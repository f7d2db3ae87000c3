/*
 * Small components that a layout attaches to its nodes, each of which does its work once, in
 * Start.
 */
#include "services/settings/PageWidgets.h"

#include "engine/ui/Graphic.h"
#include "services/promotion/CPNSData.h"
#include "services/promotion/Pages.h"
#include "services/settings/Grownups.h"

namespace confetti {

void ExLocale::Load(const Data& data)
{
    enSp = Sprite::Named(data["enSp"]);
}

void ExLocale::Start()
{
    if (CPNSData::Instance().IsZh)
        return;
    // An Image is also resized to the English picture, while a SpriteRenderer just gets the new
    // sprite.
    if (auto* image = GetNode()->Get<Image>()) {
        image->SetSprite(enSp);
        image->SetNativeSize();
    } else if (auto* renderer = GetNode()->Get<SpriteRenderer>()) {
        renderer->sprite = enSp;
    }
}

void ZhOnly::Start()
{
    GetNode()->SetActive(false);
}

void LinkButton::Load(const Data& data)
{
    link = data["link"].String();
}

void LinkButton::Start()
{
    // The link is read at the tap, not copied here.
    Pages::OnTap(GetNode(), this, [this] { Grownups::OpenLink(link); });
}

}
