/*
 * Shows the parents' page and closes it with its home button, without destroying it.
 */
#include "services/settings/ForParents.h"

#include "config/Settings.h"
#include "engine/ui/Graphic.h"
#include "services/promotion/Pages.h"

namespace confetti {

void ForParents::Show()
{
    GetNode()->SetActive(true);
}

void ForParents::Awake()
{
    Pages::OnTap(GetNode()->Need("btnHome"), this, [this] { GetNode()->SetActive(false); });
    // Without a contact in the settings, the heading and the text stay as the layout has them.
    if (const std::string& contact = Settings::Get().contact; !contact.empty()) {
        GetNode()->Need<Text>("content/contact/heading")->text = "Write to us";
        GetNode()->Need<Text>("content/contact/text")->text = contact;
    }
}

}
