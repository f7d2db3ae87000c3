#pragma once

#include "engine/render/DrawList.h"

namespace confetti {

/// Turns quads, given back to front, into few draw calls. What cannot be seen is left out, and a quad joins an earlier
/// batch of its kind whenever it overlaps nothing that is drawn in between.
class Batcher {
public:
    /// What is drawn into a target cannot also show that target.
    void Begin(const Rect& viewport, std::optional<Color> clearColor, const Texture* target = nullptr);

    /// These hold for the quads that follow, until Unbound.
    void ClipTo(const Rect& rect) { clip = rect; }
    /// With `inside`, and no masks, nothing shows.
    void MaskBy(bool inside);
    /// The same key gives the same mask, so that what it masks can share a batch.
    void AddMask(const void* key, const MaskShape& shape);
    void Unbound();

    void Add(const Texture* texture, const QuadVertices& quad);

    DrawList Finish() { return std::move(list); }
    /// Takes back a list that has been drawn, so that the next ones grow into its memory instead of growing anew.
    void Recycle(DrawList&& drawn);

private:
    static constexpr int Columns = 64;
    static constexpr int Rows = 36;

    /// An upright box by its corners.
    struct Box {
        Vec2 min, max;

        static Box Of(const Rect& rect) { return {rect.min, rect.Max()}; }
        static Box Around(const QuadVertices& quad);
        Box Within(const Box& other) const;
        bool Empty() const { return !(min.x < max.x && min.y < max.y); }
    };

    void NoteIfNearby(const Texture* texture, const Box& box);
    Batch& BatchFor(const Box& box);

    DrawList list;
    /// Emptied quads of drawn lists, for new batches.
    std::vector<std::vector<QuadVertices>> spare;
    const Texture* target = nullptr;
    std::vector<const void*> maskKeys;

    std::optional<Rect> clip;
    std::vector<int> masks;
    bool needsMask = false;

    /// Of the quad that is being added.
    DrawState state;
    /// For each cell of a grid over the viewport, the last batch that draws in it.
    std::array<std::array<std::int16_t, Columns>, Rows> lastBatch{};
};

}
