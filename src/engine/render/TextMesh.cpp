/*
 * Reads a text and its style, and lays them out afresh at each draw, so a change to either needs
 * no further call.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Data.h"

namespace confetti {

void TextMesh::Load(const Data& data)
{
    Renderer::Load(data);
    text = data["text"].String();
    style.Load(data);
}

void TextMesh::Draw(Painter& painter) const
{
    TextLayout(text, style).Draw(painter, Vec2(0), 1 / PixelsPerUnit);
}

}
