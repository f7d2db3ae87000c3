#pragma once

#include "engine/system/Web.h"

namespace confetti {

/// Hands a link to the desktop as one argument, never through a shell.
class DesktopLinkOpener final : public ILinkOpener {
public:
    bool Open(const std::string& url) override;
};

}
