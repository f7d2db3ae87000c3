#pragma once

#include <string>

namespace confetti {

class Node;

/// Puts the layout at that resource path over all that the game shows, and over earlier overlays. It lives through
/// scene loads, until it is destroyed.
Node* OpenOverlay(const std::string& layout);

}
