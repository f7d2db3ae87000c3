#pragma once

#include "engine/core/Math.h"

#include <compare>
#include <optional>
#include <vector>

namespace confetti {

class Node;
class Renderer;
class Sorted;
class SpriteMask;

/// A renderer with all that the tree above it decides.
struct DrawItem {
    const Renderer* renderer;
    /// Its node's, copied while the walk has that node at hand.
    int layer;
    Mat4 toWorld;
    Color tint;
    /// In the world.
    std::optional<Rect> clip;
    /// Those that reach it, if it is masked at all.
    std::vector<const SpriteMask*> masks;
};

/// Every running renderer in the world, back to front. One walk of the tree serves all cameras.
class DrawOrder {
public:
    /// What it finds is good until the world next changes.
    void Collect();

    const std::vector<const DrawItem*>& Items() const { return sorted; }

private:
    struct Key {
        int layer = 0;
        int order = 0;
        auto operator<=>(const Key&) const = default;
    };

    /// One thing to sort: a renderer or a closed group. Its items are a run of `runs`.
    struct Entry {
        Key key;
        std::size_t first, count;
    };

    /// What a node inherits.
    struct Context {
        Color tint{1};
        std::optional<Rect> clip;
        std::optional<Key> canvas;
        bool canvasHidden = false;
    };

    static Key KeyOf(const Sorted& sorted, Key fallback);
    static bool SortsByItself(const Sorted& sorted);

    void Visit(const Node& node, Context context);
    const Sorted* Inherit(const Node& node, Context& context);
    void VisitContents(const Node& node, const Context& context);
    void AddRenderer(const Renderer& renderer, const Context& context);
    Entry Close(std::size_t firstEntry, std::size_t firstMask);

    std::vector<DrawItem> items;
    /// Indices of items.
    std::vector<std::size_t> runs;
    /// Of the groups that are open, the innermost last.
    std::vector<Entry> entries;
    std::vector<const SpriteMask*> masks;
    Key previous;
    std::vector<const DrawItem*> sorted;
};

}
