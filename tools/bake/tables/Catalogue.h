#pragma once

#include "bake/Value.h"

#include <map>

namespace confetti::bake {

/// The kinds of class, in the order of a unit's chain from the inside out. A holder wraps a catcher, so that it draws
/// the contents they share, and a custom behaviour wraps all, so that it finds the others when it is built.
enum class Kind { View, Catcher, Holder, Dropper, Placer, Dragger, Eatable, Rollback, Custom };

struct KindInfo {
    const char* name;
    /// The leading digits of its behaviour ids.
    int digit;
    const char* table;
    /// What every class of the kind takes, as "name" or "name=parameter".
    std::vector<std::string_view> parameters;
};

const KindInfo& InfoOf(Kind kind);

/// Values by the parameter or setting that they are for.
using Settings = std::map<std::string, Value, std::less<>>;

/// A class that data can name, and what it needs of its unit.
struct UnitClass {
    /// The parameter that a name stands for, or null if the class does not take it.
    const std::string* Parameter(const std::string& name) const;
    int FirstId() const { return InfoOf(kind).digit * 10000 + type * 100; }

    std::string name;
    Kind kind = Kind::View;
    int type = 0;
    std::map<std::string, std::string> parameters;
    Settings defaults;
    /// What it needs of a node, by the node's path.
    Settings needs;
    /// Ids and paths that its code names.
    std::vector<int> sounds, units;
    std::vector<std::string> sprites;
    /// The parameter that names clips which the drawing must have, if any.
    std::string plays;

    // Of a holder:
    std::string holdRoot = "holdRoot";
    /// The node above `min`, `max` and `droparea`, if things drop onto a line.
    std::string dropLine;
    /// The node whose children are its slots, if it has any.
    std::string slots;
};

/// Every entry of `classes`.
class Catalogue {
public:
    Catalogue(const std::vector<Value>& entries, Diagnostics& diagnostics);

    /// Refuses `source` if there is no class of that name.
    const UnitClass& Get(const std::string& name, const Value& source) const;

private:
    const UnitClass& Read(const Value& entry, const std::vector<Value>& entries, int depth);

    std::map<std::string, UnitClass> classes;
};

}
