#pragma once

#include "interact/ITamuUnit.h"

namespace confetti {

/// Some units, in the order in which they were added. It hands out their outermost layers, and forgets those that are
/// disposed.
class UnitDict {
public:
    /// Does nothing for one that is there already.
    void Add(ITamuUnit& unit);
    void Remove(TamuIndex index);

    ITamuUnit* Find(TamuIndex index) const;
    /// The first that was made from that row.
    ITamuUnit* FindById(int unitId) const;
    bool Contains(TamuIndex index) const { return Find(index); }
    int Count() const;
    bool Empty() const { return Count() == 0; }

    /// A copy, so units may come and go while it is walked.
    std::vector<ITamuUnit*> All() const;
    /// The layers of that class, of the units that have one.
    template <class T>
    std::vector<T*> All() const
    {
        std::vector<T*> layers;
        for (ITamuUnit* unit : All())
            if (T* layer = unit->As<T>())
                layers.push_back(layer);
        return layers;
    }

    /// Gives them sorting orders, those that rest higher on the screen first. Answers the last order used.
    int LayBackToFront(int baseOrder) const;

private:
    struct Entry {
        TamuIndex index;
        Ref<ITamuUnit> unit;
    };

    std::vector<Entry> entries;
};

}
