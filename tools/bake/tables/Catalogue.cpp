/*
 * Turns the entries of `classes` into UnitClass records that are looked up by name. The
 * constructor puts each entry through Read, which first reads the class that an entry is `like`,
 * wherever it is listed, and lays the entry's own keys over a copy of it. Finished classes stay in
 * a map that does not change after construction, so the references that Get hands out, whose
 * addresses descriptions keep and compare, hold as long as the catalogue lives.
 */
#include "bake/tables/Catalogue.h"

#include <algorithm>

namespace confetti::bake {

namespace {

// A class is stored only once it is complete, so a circle of `like` never meets a known class and
// has to be stopped by its depth.
constexpr int DeepestLikeness = 16;

// In the order of Kind: ReadKind takes a row's index as the Kind and InfoOf indexes the table by
// it, so rows and enum have to change together.
const KindInfo Kinds[] = {
    {"view", 0, "tamuAsset", {}},
    {"catcher", 8, "tamuDropperCatcherBehaviour", {"area"}},
    {"holder",
     2,
     "tamuHolderBehaviour",
     {"hold", "trigger", "capacity", "fits", "accepts", "refuses", "shrink", "point", "polygon"}},
    {"dropper", 1, "tamuDropperBehaviour", {}},
    {"placer", 5, "tamuPlacerBehaviour", {"goes", "hold", "int"}},
    {"dragger", 3, "tamuDraggerBehaviour", {"collider", "int", "ints", "sound=int", "units=ints"}},
    {"eatable", 10, "tamuEatableBehaviour", {}},
    {"rollback", 9, "tamuRollbackBehaviour", {}},
    {"custom",
     7,
     "tamuCustomBehaviour",
     {"int", "ints", "strings", "unit=int", "sound=int", "units=ints", "sounds=ints"}},
};

void ReadKind(const Value& entry, UnitClass& read)
{
    const auto info = std::ranges::find_if(Kinds, [&](const KindInfo& kind) { return bool(entry[kind.name]); });
    if (info == std::end(Kinds))
        entry.Refuse("{} needs its kind and type number, as in 'custom: 7'", entry.key);
    entry.Allow({info->name, "like", "needs", "sounds", "units", "sprites", "params", "defaults", "hold-root",
                 "drop-line", "slots", "plays"});
    read.kind = Kind(info - Kinds);
    read.type = entry[info->name].Int();
    // Keeps type * 100 at 9900 or less, below one step of the digit, so that no two kinds share a
    // FirstId: 'custom: 7' gives 7 * 10000 + 7 * 100 = 70700.
    if (read.type < 1 || read.type > 99)
        entry.Refuse("a type number is between 1 and 99");
    read.parameters.emplace("row", "row");
    for (const std::string_view parameter : info->parameters) {
        // Without a '=', npos + 1 wraps to 0 and both halves are the whole name, so 'area' stands
        // for itself, while 'sound=int' makes `sound` a name for `int`. A name that the base class
        // already gave keeps its meaning, as emplace does not overwrite.
        const size_t equals = parameter.find('=');
        read.parameters.emplace(parameter.substr(0, equals), parameter.substr(equals + 1));
    }
}

}

const KindInfo& InfoOf(Kind kind)
{
    return Kinds[int(kind)];
}

const std::string* UnitClass::Parameter(const std::string& parameter) const
{
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? nullptr : &found->second;
}

Catalogue::Catalogue(const std::vector<Value>& entries, Diagnostics& diagnostics)
{
    std::map<std::string, const Value*> byName;
    std::map<int, std::string> byId;
    for (const Value& entry : entries) {
        Checked(diagnostics, [&] {
            // Has to come before Read, which finds a known class by name alone and would hand back
            // the first one's.
            if (const auto [first, isNew] = byName.emplace(entry.key, &entry); !isNew)
                entry.Refuse("{} is already listed at {}", entry.key, first->second->place.Text());
            if (const auto [first, isNew] = byId.emplace(Read(entry, entries, 0).FirstId(), entry.key); !isNew)
                entry.Refuse("{} has the type number of {}", entry.key, first->second);
        });
    }
}

const UnitClass& Catalogue::Get(const std::string& name, const Value& source) const
{
    const auto found = classes.find(name);
    if (found == classes.end())
        source.Refuse("unknown class '{}'", name);
    return found->second;
}

const UnitClass& Catalogue::Read(const Value& entry, const std::vector<Value>& entries, int depth)
{
    if (const auto known = classes.find(entry.key); known != classes.end())
        return known->second;

    UnitClass read;
    if (const Value& like = entry["like"]) {
        const auto base = std::ranges::find(entries, like.Text(), &Value::key);
        if (base == entries.end())
            like.Refuse("unknown class '{}'", like.Text());
        if (depth > DeepestLikeness)
            like.Refuse("{} is like itself", entry.key);
        read = Read(*base, entries, depth + 1);
    }
    read.name = entry.key;
    ReadKind(entry, read);

    for (const Value& need : entry["needs"].Entries())
        read.needs[need.key] = need;
    for (const Value& id : entry["sounds"].Items())
        read.sounds.push_back(id.Int());
    for (const Value& id : entry["units"].Items())
        read.units.push_back(id.Int());
    for (const Value& path : entry["sprites"].Items())
        read.sprites.push_back(path.Text());
    for (const Value& parameter : entry["params"].Entries())
        read.parameters[parameter.key] = parameter ? parameter.Text() : parameter.key;
    for (const Value& value : entry["defaults"].Entries()) {
        if (!read.Parameter(value.key))
            value.Refuse("{} has no parameter '{}'", read.name, value.key);
        // Kept under the parameter rather than the name it was written with, because layers look
        // it up that way. It has to follow `params`, which can add the name.
        read.defaults[*read.Parameter(value.key)] = value;
    }
    for (const auto& [key, path] : {std::pair{"hold-root", &read.holdRoot},
                                    {"drop-line", &read.dropLine},
                                    {"slots", &read.slots},
                                    {"plays", &read.plays}}) {
        if (entry[key])
            *path = entry[key].Text();
    }
    if (!read.plays.empty() && !read.Parameter(read.plays))
        entry.Refuse("{} has no parameter '{}'", read.name, read.plays);
    return classes[entry.key] = std::move(read);
}

}
