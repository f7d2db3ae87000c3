/*
 * Passes the URL to SDL, whose zero result means success.
 */
#include "platform/DesktopLinkOpener.h"

#include <SDL.h>

namespace confetti {

bool DesktopLinkOpener::Open(const std::string& url)
{
    return SDL_OpenURL(url.c_str()) == 0;
}

}
