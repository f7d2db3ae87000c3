#include "engine/render/DrawOrder.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

#include <glm/common.hpp>

#include <algorithm>

namespace confetti {
namespace {

using Role = Visual::Role;

Rect Narrowed(const std::optional<Rect>& outer, const ClipArea& area)
{
    const Rect local = area.ClipRect();
    const Vec2 a = area.GetNode()->ToWorld({local.min, 0}), b = area.GetNode()->ToWorld({local.Max(), 0});
    Vec2 min = glm::min(a, b), max = glm::max(a, b);
    if (outer) {
        min = glm::max(min, outer->min);
        max = glm::min(max, outer->Max());
    }
    return {min, glm::max(max - min, 0.f)};
}

}

DrawOrder::Key DrawOrder::KeyOf(const Sorted& sorted, Key fallback)
{
    return {sorted.layer.value_or(sorted.order ? SortingLayers::Default : fallback.layer),
            sorted.order.value_or(fallback.order)};
}

bool DrawOrder::SortsByItself(const Sorted& sorted)
{
    return sorted.order || sorted.layer;
}

void DrawOrder::Collect()
{
    items.clear();
    runs.clear();
    for (const Node* root : World::Get().Roots()) {
        previous = {};
        if (root->ActiveSelf())
            Visit(*root, {});
    }

    const Entry all = Close(0, 0);
    sorted.clear();
    for (std::size_t i = 0; i < all.count; ++i)
        sorted.push_back(&items[runs[all.first + i]]);
}

void DrawOrder::Visit(const Node& node, Context context)
{
    const Sorted* group = Inherit(node, context);
    if (!group)
        return VisitContents(node, context);

    const Key key = KeyOf(*group, context.canvas.value_or(previous));
    if (SortsByItself(*group))
        context.clip.reset();
    context.canvas.reset();
    previous = {};

    const std::size_t firstEntry = entries.size(), firstMask = masks.size();
    VisitContents(node, context);
    Entry whole = Close(firstEntry, firstMask);
    previous = whole.key = key;
    entries.push_back(whole);
}

/// Adds to the context what the node hands down, and returns its sorting group if it has one.
const Sorted* DrawOrder::Inherit(const Node& node, Context& context)
{
    const Sorted* group = nullptr;
    for (const Component* component : node.visuals) {
        const auto& visual = *static_cast<const Visual*>(component);
        if (!visual.IsRunning()) {
            context.canvasHidden |= visual.GetRole() == Role::LooseGroup;
            continue;
        }
        switch (visual.GetRole()) {
        case Role::Tint:
            context.tint *= static_cast<const Tint&>(visual).color;
            break;
        case Role::Clip:
            context.clip = Narrowed(context.clip, static_cast<const ClipArea&>(visual));
            break;
        case Role::LooseGroup:
            context.canvas = previous = KeyOf(static_cast<const Sorted&>(visual), context.canvas.value_or(previous));
            break;
        case Role::Group:
            if (const auto& candidate = static_cast<const Sorted&>(visual); !group || SortsByItself(candidate))
                group = &candidate;
            break;
        case Role::Renderer:
        case Role::Mask:
            break;
        }
    }
    return group;
}

void DrawOrder::VisitContents(const Node& node, const Context& context)
{
    for (const Component* component : node.visuals) {
        const auto& visual = *static_cast<const Visual*>(component);
        if (!visual.IsRunning())
            continue;
        if (visual.GetRole() == Role::Renderer)
            AddRenderer(static_cast<const Renderer&>(visual), context);
        else if (visual.GetRole() == Role::Mask && static_cast<const SpriteMask&>(visual).sprite)
            masks.push_back(&static_cast<const SpriteMask&>(visual));
    }
    for (const Node* child : node.Children())
        if (child->ActiveSelf())
            Visit(*child, context);
}

void DrawOrder::AddRenderer(const Renderer& renderer, const Context& context)
{
    const bool inLayout = renderer.IsUiGraphic();
    if (inLayout && context.canvasHidden)
        return;
    previous = inLayout && context.canvas ? *context.canvas : KeyOf(renderer, previous);
    entries.push_back({previous, runs.size(), 1});
    runs.push_back(items.size());
    const Node& node = *renderer.GetNode();
    items.push_back({&renderer, node.layer, node.WorldMatrix(), context.tint,
                     inLayout || !SortsByItself(renderer) ? context.clip : std::nullopt});
}

/// Sorts the entries of the innermost open group into one run, and hands its masks to those that they reach.
DrawOrder::Entry DrawOrder::Close(std::size_t firstEntry, std::size_t firstMask)
{
    const auto begin = entries.begin() + static_cast<std::ptrdiff_t>(firstEntry);
    const auto inOrder = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    if (!std::is_sorted(begin, entries.end(), inOrder))
        std::stable_sort(begin, entries.end(), inOrder);

    const std::size_t first = runs.size();
    for (auto entry = begin; entry != entries.end(); ++entry)
        for (std::size_t i = entry->first; i < entry->first + entry->count; ++i) {
            const std::size_t index = runs[i];
            runs.push_back(index);
            for (std::size_t mask = firstMask; mask < masks.size(); ++mask)
                if (items[index].renderer->maskInteraction != MaskInteraction::None &&
                    entry->key.order > masks[mask]->backSortingOrder &&
                    entry->key.order <= masks[mask]->frontSortingOrder)
                    items[index].masks.push_back(masks[mask]);
        }
    entries.resize(firstEntry);
    masks.resize(firstMask);
    return {{}, first, runs.size() - first};
}

}
