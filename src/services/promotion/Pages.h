#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Overlay.h"

#include <functional>

/// What the promotion and settings pages do alike.
namespace confetti::Pages {

/// Makes the node a button with the common click sound. It leaves drags to a scroll view around it.
void OnTap(Node* button, const Object* owner, std::function<void()> action);

/// Tells analytics of a tap.
void Report(const std::string& eventName);

/// Puts a page in front of all else. It is made from its layout the first time, and then kept.
template <class Page>
Page& Raise(Ref<Node>& kept)
{
    if (!kept)
        kept = OpenOverlay(Page::Layout);
    kept->SetAsLastSibling();
    return *kept->GetOrAdd<Page>();
}

/// Puts a promotion icon on the node's child "icon" once it is here, and then switches the node on.
void ShowIcon(Node* holder, const std::string& url);

/// An app that has no link opens nothing.
void OpenInStore(const std::string& link);

}
