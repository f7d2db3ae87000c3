/*
 * A renderer that holds a text and its style and draws them through TextLayout.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace confetti {

/// A text in the world.
class TextMesh : public Renderer {
public:
    void Load(const Data& data) override;
    void Draw(Painter& painter) const override;

    std::string text;
    TextStyle style;
};

}
