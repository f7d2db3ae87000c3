#pragma once

#include "bake/tables/Fitting.h"

namespace confetti::bake {

/// Works out where things start: on which holder, where on it, and in what order.
class Layout {
public:
    /// Where a thing or a doll is on a holder.
    struct Spot {
        HoldType type;
        /// In pixels of the backdrop, and from the hold node.
        Point at, local;
    };

    explicit Layout(Cast& cast) : cast(cast) {}

    /// Puts a unit with `on` on its holder, after that holder's own.
    void Settle(Unit& unit);
    /// Takes a spot on the holder: at `at`, or else its point or next slot. Refuses `user` if there is none.
    Spot Take(Unit& holder, std::optional<Point> at, const Value& user);

    /// What starts on this holder, as its row lists it.
    std::vector<std::string> ContentsOf(const Unit& holder) const;
    int OrderOf(const Unit& unit, size_t depth = 0) const;

private:
    Cast& cast;
    std::set<const Unit*> settled;
    std::map<const Unit*, int> spotsTaken;
    std::map<const Unit*, std::vector<std::string>> contents;
};

}
