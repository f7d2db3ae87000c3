#pragma once

#include "bake/Json.h"
#include "bake/Value.h"

#include <map>

namespace confetti::bake {

class Output;

/// The rows of all the game's tables.
class Tables {
public:
    Tables();

    /// Refuses `source` if the table has that id already.
    void Add(const std::string& table, int id, Json row, const Value& source);
    /// The id of the row equal to this one among those from `firstId` up, added if there is none.
    /// It is 0 if that would make more than `room` of them.
    int Share(const std::string& table, int firstId, int room, const Json& row);
    /// Makes sure that the table has this id, for the tables whose rows have no fields.
    void List(const std::string& table, int id);

    /// Every table, empty or not, with its rows in the order of their ids.
    void Write(Output& output) const;

private:
    struct Row {
        Json fields;
        Place place;
    };

    std::map<std::string, std::map<int, Row>> tables;
    std::map<std::pair<std::string, int>, std::map<std::string, int>> shared;
};

/// Numbers joined by semicolons.
std::string VectorText(std::initializer_list<double> numbers);
/// A size in pixels as "w;h" in world units.
std::string SizeText(Point pixels);
/// A move in pixels as "x;y" in world units, where y is up.
std::string OffsetText(Point pixels);
/// The same as "x;y;z".
std::string OffsetText(Point pixels, double z);

}
