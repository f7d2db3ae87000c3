#include "engine/render/Batcher.h"

#include <glm/common.hpp>

#include <algorithm>

namespace confetti {

Batcher::Box Batcher::Box::Around(const QuadVertices& quad)
{
    const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

Batcher::Box Batcher::Box::Within(const Box& other) const
{
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

void Batcher::Begin(const Rect& viewport, std::optional<Color> clearColor, const Texture* newTarget)
{
    list = {viewport, clearColor};
    target = newTarget;
    maskKeys.clear();
    lastBatch = {};
    Unbound();
}

void Batcher::Recycle(DrawList&& drawn)
{
    // As many as a busy frame has batches; beyond that they would only be kept.
    constexpr std::size_t MostSpare = 64;
    for (Batch& batch : drawn.batches)
        if (spare.size() < MostSpare) {
            batch.quads.clear();
            spare.push_back(std::move(batch.quads));
        }
}

void Batcher::MaskBy(bool inside)
{
    masks.clear();
    needsMask = inside;
}

void Batcher::AddMask(const void* key, const MaskShape& shape)
{
    const auto index = key ? std::find(maskKeys.begin(), maskKeys.end(), key) - maskKeys.begin() : std::ssize(maskKeys);
    if (index == std::ssize(maskKeys)) {
        maskKeys.push_back(key);
        list.masks.push_back(shape);
    }
    masks.push_back(static_cast<int>(index));
}

void Batcher::Unbound()
{
    clip.reset();
    MaskBy(false);
}

void Batcher::Add(const Texture* texture, const QuadVertices& quad)
{
    const Box whole = Box::Around(quad);
    Box box = whole.Within(Box::Of(list.viewport));
    if (box.Empty())
        return NoteIfNearby(texture, whole);

    // A clip or a mask that makes no difference to this quad would only split batches.
    state.texture = texture;
    state.clip.reset();
    if (clip && !(clip->Contains(box.min) && clip->Contains(box.max))) {
        const Box visible = Box::Of(*clip).Within(Box::Of(list.viewport));
        state.clip = Rect{visible.min, visible.max - visible.min};
        box = box.Within(visible);
    }
    state.masks.clear();
    for (const int mask : masks)
        if (!box.Within(Box::Around(list.masks[mask].quad)).Empty())
            state.masks.push_back(mask);
    state.outside = !needsMask && !state.masks.empty();

    if (!box.Empty() && texture != target && !(needsMask && state.masks.empty()))
        BatchFor(box).quads.push_back(quad);
}

void Batcher::NoteIfNearby(const Texture* texture, const Box& box)
{
    const Rect& view = list.viewport;
    if (!box.Within({view.min - view.size, view.Max() + view.size}).Empty() &&
        std::find(list.nearby.begin(), list.nearby.end(), texture) == list.nearby.end())
        list.nearby.push_back(texture);
}

Batch& Batcher::BatchFor(const Box& box)
{
    const Vec2 cellsPerPixel = Vec2(Columns, Rows) / list.viewport.size;
    const Vec2 from = (box.min - list.viewport.min) * cellsPerPixel, to = (box.max - list.viewport.min) * cellsPerPixel;
    const int left = static_cast<int>(from.x), right = std::min(static_cast<int>(to.x), Columns - 1);
    const int bottom = static_cast<int>(from.y), top = std::min(static_cast<int>(to.y), Rows - 1);

    std::int16_t index = 0;
    if (list.batches.size() > 1)
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column)
                index = std::max(index, lastBatch[row][column]);
    while (index < std::ssize(list.batches) && list.batches[index].state != state)
        ++index;
    if (index == std::ssize(list.batches)) {
        list.batches.push_back({state});
        if (!spare.empty()) {
            list.batches.back().quads = std::move(spare.back());
            spare.pop_back();
        }
    }

    if (index > 0)
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column)
                lastBatch[row][column] = index;
    return list.batches[index];
}

}
