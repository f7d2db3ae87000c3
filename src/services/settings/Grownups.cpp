#include "services/settings/Grownups.h"

#include "engine/system/Web.h"
#include "services/promotion/CPManager.h"

namespace confetti::Grownups {

void Then(std::function<void()> action, std::function<void()> left)
{
    CPManager::Instance().ShowParentVerify([action = std::move(action), left = std::move(left)](bool passed) {
        if (passed && action)
            action();
        else if (left)
            left();
    });
}

void OpenLink(const std::string& link)
{
    if (link.empty())
        return;
    // A grown-up is not asked for a link that would be refused; OpenLink says why.
    if (!Web::IsOpenable(link))
        Web::OpenLink(link);
    else
        Then([link] { Web::OpenLink(link); });
}

}
