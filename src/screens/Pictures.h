#pragma once

#include <string>

namespace confetti {

class Node;

/// Gives a node's image the sprite at that path, at the sprite's own size.
void ShowPicture(Node* image, const std::string& spritePath);

/// A picture with words in it, by its paths in the two languages.
struct LocalizedPicture {
    const char* en;
    const char* cn;

    /// The path in the game's language.
    const char* Path() const;
};

}
