/*
 * Holds units in a plain list that is searched from the front. Lookups pass over entries whose
 * unit is gone, and Remove sweeps those out along with the one it was asked for. The outermost
 * layer is worked out at each lookup, not when the unit is added.
 */
#include "interact/UnitDict.h"

#include "interact/UnitMotion.h"

#include <algorithm>

namespace confetti {

void UnitDict::Add(ITamuUnit& unit)
{
    if (!Contains(unit.UnitIndex()))
        entries.push_back({unit.UnitIndex(), &unit});
}

void UnitDict::Remove(TamuIndex index)
{
    std::erase_if(entries, [index](const Entry& entry) { return entry.index == index || !entry.unit; });
}

ITamuUnit* UnitDict::Find(TamuIndex index) const
{
    for (const Entry& entry : entries)
        if (entry.index == index && entry.unit)
            return &entry.unit->Outermost();
    return nullptr;
}

ITamuUnit* UnitDict::FindById(int unitId) const
{
    for (const Entry& entry : entries)
        if (entry.unit && entry.unit->UnitId() == unitId)
            return &entry.unit->Outermost();
    return nullptr;
}

int UnitDict::Count() const
{
    return static_cast<int>(std::ranges::count_if(entries, [](const Entry& entry) { return entry.unit.Get(); }));
}

std::vector<ITamuUnit*> UnitDict::All() const
{
    std::vector<ITamuUnit*> units;
    units.reserve(entries.size());
    for (const Entry& entry : entries)
        if (entry.unit)
            units.push_back(&entry.unit->Outermost());
    return units;
}

int UnitDict::LayBackToFront(int baseOrder) const
{
    std::vector<ITamuUnit*> units = All();
    // To the pixel, so that rounding does not shuffle things that stand on one line.
    std::ranges::stable_sort(units, std::greater(), [](const ITamuUnit* unit) {
        // With 100 pixels to a unit, resting heights of 2.001 and 2.004 both give 200, and the two
        // units keep the order in which they were added.
        return std::lround(unit->Motion().RestingSortHeight() * PixelsPerUnit);
    });
    int order = baseOrder;
    // Each unit starts from the last order of the one before, so their intervals do not overlap.
    // With no units the base comes back unchanged.
    for (ITamuUnit* unit : units)
        order = unit->LayFrom(order);
    return order;
}

}
