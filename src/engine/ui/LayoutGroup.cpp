/*
 * Places the active children of a node in a grid and can resize the node to suit. Arrange measures
 * the children, asks the subclass for the number of columns, sizes columns and rows by their
 * largest item, and then sets positions from the top left. Rows and single columns are grids with
 * one row or one column.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Data.h"

#include <glm/common.hpp>

#include <algorithm>
#include <numeric>

namespace confetti {

void LayoutGroup::Arrange()
{
    std::vector<RectTransform*> items;
    float widest = 0;
    for (const Node* child : GetNode()->Children())
        if (auto* item = child->Get<RectTransform>(); item && child->ActiveSelf()) {
            items.push_back(item);
            widest = std::max(widest, item->Size().x);
        }

    const int count = static_cast<int>(items.size());
    // Kept between 1 and the number of items, so a subclass may return anything. Five items in two
    // columns make three rows, as the division for heights rounds up. No items leave one column
    // and no rows.
    const int columns = std::max(1, std::min(count, Columns(count, widest)));
    std::vector<float> widths(columns), heights((count + columns - 1) / columns);
    for (int i = 0; i < count; ++i) {
        widths[i % columns] = std::max(widths[i % columns], items[i]->Size().x);
        heights[i / columns] = std::max(heights[i / columns], items[i]->Size().y);
    }
    const auto span = [](const std::vector<float>& lengths, float gap) {
        // There is one gap fewer than there are lengths. Without the check, an empty list would
        // wrap size() - 1 round to a huge number.
        return lengths.empty() ? 0 : std::reduce(lengths.begin(), lengths.end()) + gap * float(lengths.size() - 1);
    };
    const Vec2 block(span(widths, spacing.x), span(heights, spacing.y));
    const Vec2 margins(padding.x + padding.z, padding.y + padding.w);

    RectTransform& rect = GetRect();
    // Must come before the corner is worked out, which reads the new size. Only the growing axis
    // changes.
    if (fit) {
        Vec2 size = rect.Size();
        size[Axis()] = (block + margins)[Axis()];
        rect.SetSize(size);
    }

    // The lower left corner of the block, as y points up. A 200x100 block in an unpadded 300x200
    // rectangle with align 0.5 starts 50 in on both axes. If the block is too large, the overflow
    // is shared out by align too.
    const Vec2 corner = rect.LocalRect().min + Vec2(padding.x, padding.w) + (rect.Size() - margins - block) * align;
    Vec2 topLeft = corner + Vec2(0, block.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 cell(widths[i % columns], heights[i / columns]);
        const Vec2 low = topLeft - Vec2(0, cell.y) + (cell - items[i]->Size()) * align;
        // Turns the item's wanted lower corner into a node position, whatever its pivot.
        items[i]->GetNode()->SetLocalXY(low - items[i]->LocalRect().min);
        topLeft.x += cell.x + spacing.x;
        if ((i + 1) % columns == 0)
            topLeft = {corner.x, topLeft.y - cell.y - spacing.y};
    }
}

void LayoutGroup::Load(const Data& data)
{
    spacing = data["spacing"].AsVec2();
    // A single number serves for all four sides.
    for (int side = 0; side < 4; ++side)
        padding[side] = data["padding"][side].Float(data["padding"].Float());
    const std::string sides = data["align"].String();
    const auto names = [&sides](const char* side) { return sides.find(side) != sides.npos; };
    // Looks for words inside the string: "top left" gives 0 and 1, and "top" alone gives 0.5 and
    // 1.
    align = {names("left") ? 0 : names("right") ? 1 : 0.5f, names("bottom") ? 0 : names("top") ? 1 : 0.5f};
    fit = data["fit"].Bool();
}

void GridLayout::Load(const Data& data)
{
    LayoutGroup::Load(data);
    columns = data["columns"].Int();
}

int GridLayout::Columns(int count, float widest) const
{
    if (columns > 0)
        return columns;
    // N columns need N widths and N - 1 gaps, so one more gap is added to the room. A width of 320
    // with items of 100 and gaps of 10 gives 330 / 110 = 3, and the small addition keeps rounding
    // from making that 2.
    const float room = GetRect().Size().x - padding.x - padding.z + spacing.x, each = widest + spacing.x;
    return each > 0 ? static_cast<int>(room / each + 1e-3f) : count;
}

}
