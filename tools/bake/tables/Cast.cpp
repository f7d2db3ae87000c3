/*
 * Reads scenes, presets and units, works out what each unit inherits and gives the units their
 * ids, so that names elsewhere can be turned into numbers. The constructor runs in a fixed order:
 * scenes and all names come first, since entries may refer to later ones, then descriptions, then
 * ids. A fault is reported for its entry and the others go on. Afterwards Number, Numbers, Text
 * and Texts translate values, with Listing watching over repeats within a list.
 */
#include "bake/tables/Cast.h"

#include "bake/Bake.h"
#include "bake/tables/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace confetti::bake {

namespace {

// Deeper than this, a chain of 'is' is taken for a circle.
constexpr int DeepestInheritance = 16;
constexpr int MostCopies = 50;

/// Holders of types 1 to 4 are the doll's and the three mannequins'.
constexpr int DollHolder = 1, LastRoleHolder = 4;

/// The ids that code names lie in the lower half of a scene's thousand.
constexpr int IdsPerScene = 1000, FirstFreeInScene = 500;
// From here on ids belong to no scene; units outside any scene are counted from it.
constexpr int FirstSharedId = 100001;

constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

// Takes a name relative to the user's folder, with each leading '../' going up one level:
// '../tree' used in 'park/pond' is 'park/tree'.
std::string Beside(std::string name, const Value& user)
{
    std::string folder = user.folder;
    for (; name.starts_with("../"); name.erase(0, 3))
        folder = FolderOf(folder);
    return folder.empty() ? name : folder + '/' + name;
}

/// Where the origin of each copy is.
std::vector<std::optional<Point>> Places(const Unit& unit)
{
    // Never gives an empty list, as AddUnit takes the first place for the unit itself. 'copies: 3'
    // gives three without a place, 'at: [120, 80]' one place, and a list of points one for each.
    const Value &at = unit.says["at"], &copies = unit.says["copies"];
    if (copies && (at || copies.Int() < 1 || copies.Int() > MostCopies))
        copies.Refuse("'copies' is a number up to {}, for a unit without 'at'", MostCopies);
    if (!at)
        return std::vector<std::optional<Point>>(copies ? copies.Int() : 1);
    // The first item tells a list of points from a single one. 'at' says where the foot stands, so
    // the foot is taken off: at (120, 80) with a foot of (10, 30) the origin is (110, 50).
    if (at.Items().empty() || !at.Items().front().IsList())
        return {at.AsPoint() - unit.Foot()};
    std::vector<std::optional<Point>> places;
    for (const Value& place : at.Items())
        places.push_back(place.AsPoint() - unit.Foot());
    return places;
}

/// Gathers the ids of one list. A unit with copies stands for those of them that the list does not name on their own,
/// and no unit may be named twice. Sounds and plain numbers may come again: rows take some by their place in the list.
class Listing {
public:
    // Looks through the whole list beforehand, because a copy may be named after its unit. With
    // three trees, [tree, tree_2] gives tree and tree_3 for the first item and tree_2 for the
    // second.
    Listing(const Cast& cast, std::span<const Value> items) : cast(cast)
    {
        for (const Value& item : items) {
            if (const Unit* unit = item.IsText() ? cast.unitNames.Find(item.Text(), item) : nullptr)
                onTheirOwn.insert(unit);
        }
    }

    /// The ids that the item stands for.
    std::vector<int> Add(const Value& item)
    {
        std::vector<const Unit*> units;
        if (item.Text() == "dolls") {
            for (const Unit& unit : cast.units) {
                if (unit.IsDoll())
                    units.push_back(&unit);
            }
        } else {
            const int id = cast.Number(item);
            const Unit* unit = cast.unitNames.Find(item.Text(), item);
            // Number may have read the item as a sound although a unit has that name too;
            // comparing the ids shows which one was meant.
            if (!unit || unit->id != id)
                return {Take(item, id, false)};
            units.push_back(unit);
            for (const Unit* copy : unit->copies) {
                if (!onTheirOwn.contains(copy))
                    units.push_back(copy);
            }
        }
        std::vector<int> ids;
        for (const Unit* unit : units)
            ids.push_back(Take(item, unit->id, true));
        return ids;
    }

private:
    int Take(const Value& item, int id, bool byName)
    {
        const auto [earlier, isNew] = given.emplace(id, byName);
        // One mention by name is enough to refuse: a unit's name and its plain id clash in either
        // order, while the same number twice passes.
        if (!isNew && (byName || earlier->second))
            item.Refuse("'{}' names {} twice", item.key, std::ranges::find(cast.units, id, &Unit::id)->name);
        earlier->second = earlier->second || byName;
        return id;
    }

    const Cast& cast;
    /// The units that the list names, each by its own name.
    std::set<const Unit*> onTheirOwn;
    /// Each id so far, and whether a unit's name gave it.
    std::map<int, bool> given;
};

}

std::string Scene::Position(Point pixels, double z) const
{
    return OffsetText(pixels - Origin(), z);
}

bool Unit::IsRole() const
{
    const Layer* holder = says.Find(Kind::Holder);
    return holder && holder->unitClass->type <= LastRoleHolder;
}

bool Unit::IsDoll() const
{
    return IsRole() && says.Find(Kind::Holder)->unitClass->type == DollHolder;
}

// The holder of a doll or mannequin does not count here; those are roles.
const Layer* Unit::Holder() const
{
    return IsRole() ? nullptr : says.Find(Kind::Holder);
}

Point Unit::Scale() const
{
    const Value& scale = says["scale"];
    return scale.IsList() ? scale.AsPoint() : Point(scale.NumberOr(1));
}

// How far the foot lies from the drawing's origin once the unit is scaled and then turned. A
// 'droppoint' comes before a 'sortpoint', and with neither the origin itself is the foot.
// Unturned, (10, 40) at scale 2 gives (20, 80).
Point Unit::Foot() const
{
    const DrawingNode& root = drawing->root;
    const DrawingNode* foot = root.Find(root.Find("droppoint") ? "droppoint" : "sortpoint");
    return foot ? Apply(Rotation(says["rotate"].NumberOr(0)), (foot->At() - root.At()) * Scale()) : Point(0);
}

Cast::Cast(Bake& bake, const std::vector<Sound>& sounds)
    : bake(bake), sounds(sounds),
      catalogue(Value::EntriesOf(bake.yamlFiles, "classes", bake.diagnostics), bake.diagnostics),
      presets(Value::EntriesOf(bake.yamlFiles, "presets", bake.diagnostics)),
      unitEntries(Value::EntriesOf(bake.yamlFiles, "units", bake.diagnostics))
{
    ReadScenes();
    for (const Sound& sound : sounds)
        Checked(bake.diagnostics, [&] { soundNames.Add(sound.entry.key, sound.entry, sound); });
    for (const Value& preset : presets)
        Checked(bake.diagnostics, [&] { presetNames.Add(preset.key, preset, preset); });
    for (const Value& entry : unitEntries)
        Checked(bake.diagnostics, [&] { entryNames.Add(entry.key, entry, entry); });
    // The results are dropped: this reports faults in presets that no unit uses.
    for (const Value& preset : presets)
        Checked(bake.diagnostics, [&] { Describe(preset, 0); });
    for (const Value& entry : unitEntries)
        Checked(bake.diagnostics, [&] { AddUnit(entry); });
    GiveIds();
}

void Cast::ReadScenes()
{
    for (const Value& scene : Value::Sections(bake.yamlFiles, "scene")) {
        Checked(bake.diagnostics, [&] {
            if (!scopes.Of(scene).empty())
                scene.Refuse("the folder {} already is a scene", scopes.Of(scene));
            scopes.Add(scene.folder);
            const Value& id = scene.Need("id");
            // Two digits, because a unit's id is its scene's followed by three more.
            if (id.Int() < 10 || id.Int() > 99)
                id.Refuse("a scene's id has two digits");
            const auto [added, isNew] = scenes.emplace(id.Int(), Scene{scene, id.Int()});
            if (!isNew)
                id.Refuse("scene id {} is already used at {}", id.Int(), added->second.entry.place.Text());
            const std::string backdrop = scene["backdrop"] ? scene["backdrop"].Text() : "backdrop";
            added->second.backdrop = FindDrawing(backdrop, scene);
            if (!added->second.backdrop)
                scene.Refuse("there is no drawing {}.svg", Beside(backdrop, scene));
        });
    }
}

Description Cast::Describe(const Value& entry, int depth) const
{
    Description says;
    for (const Value& name : entry["is"].Items()) {
        // If a is b and b is a, each round adds one to the depth until this stops it.
        if (depth > DeepestInheritance)
            name.Refuse("'{}' goes back to itself", entry.key);
        if (const Value* preset = presetNames.Find(name.Text(), name, &entry)) {
            says.Inherit(Describe(*preset, depth + 1));
        } else if (const Value* other = entryNames.Find(name.Text(), name, &entry)) {
            Description model = Describe(*other, depth + 1);
            // These settle one unit's identity and place, so they do not pass from unit to unit;
            // an inherited id would be a duplicate. A preset does pass them on.
            for (const char* own : {"id", "at", "on", "copies"})
                model.settings.erase(own);
            says.Inherit(model);
        } else {
            name.Refuse("unknown preset or unit '{}'", name.Text());
        }
    }
    // A drawing named after the unit comes before an inherited one.
    if (entryNames.Find(entry.key, entry) == &entry && bake.gallery.Find(Beside(entry.key, entry)))
        says.settings["drawing"] = entry.KeyAsValue();
    // The entry's own settings come after everything inherited.
    says.Apply(entry, catalogue);
    return says;
}

// Makes the unit and its copies. A refusal on the way leaves the unit in the list with valid still
// false.
void Cast::AddUnit(const Value& entry)
{
    // It is named before anything can be refused, so that those who use it are not blamed too.
    Unit& unit = units.emplace_back(Unit{.name = entry.key, .entry = &entry, .valid = false});
    unitNames.Add(unit.name, entry, unit);
    // Number would read a name like 12 as a number, and Text ends a '$name' at the first character
    // outside this set.
    if (unit.name.find_first_not_of(NameCharacters) != unit.name.npos || entry.KeyAsValue().IsInt())
        entry.Refuse("a unit's name is a word of letters, digits, '-' and '_'");
    for (const auto& [id, scene] : scenes) {
        if (scopes.Of(scene.entry) == scopes.Of(entry))
            unit.scene = &scene;
    }

    unit.says = Describe(entry, 0);
    // Without a 'drawing' the unit's own name is the drawing's.
    const Value drawing = unit.says["drawing"] ? unit.says["drawing"] : entry.KeyAsValue();
    unit.drawing = FindDrawing(drawing.Text(), drawing);
    if (!unit.drawing)
        drawing.Refuse("there is no drawing {}.svg", Beside(drawing.Text(), drawing));
    if (unit.IsDoll() && (unit.says["at"] || unit.says["on"]))
        entry.Refuse("a doll is placed under the scene's 'dolls'");
    if (!unit.scene && (unit.says["at"] || unit.says["on"]))
        entry.Refuse("'{}' is placed, but no 'scene' is described in its folder or above", unit.name);
    if (unit.Scale() != Point(1) && (unit.Holder() || unit.says.Find(Kind::Catcher)))
        unit.says["scale"].Refuse("a holder's contents would be scaled with it; scale its drawing instead");

    const std::vector<std::optional<Point>> places = Places(unit);
    unit.at = places.front();
    // Set before the copies are made, so that they take it over.
    unit.valid = true;
    // The first place was the unit's own, so the names go on from 2: 'copies: 3' makes tree,
    // tree_2 and tree_3.
    for (size_t i = 1; i < places.size(); ++i) {
        // The unit is used again after this, so the container must keep references intact when it
        // grows.
        Unit& copy = units.emplace_back(unit);
        copy.name = fmt::format("{}_{}", unit.name, i + 1);
        copy.at = places[i];
        // The unit's list already holds the copies made before this one, which must not come
        // along.
        copy.copies.clear();
        // Otherwise each copy would claim the unit's own id. It gets a free one instead.
        copy.says.settings.erase("id");
        unit.copies.push_back(&copy);
        unitNames.Add(copy.name, entry, copy);
    }
}

// Written ids are all claimed before any free one is given out, so an automatic id cannot take one
// that a later unit asks for.
void Cast::GiveIds()
{
    std::map<int, const Unit*> taken;
    for (Unit& unit : units) {
        const Value& id = unit.says["id"];
        // &= does not stop at false, so an invalid unit has its id read too and can still be
        // referred to.
        unit.valid &= !id || Checked(bake.diagnostics, [&] {
            unit.id = id.Int();
            // In scene 12 the id 12034 fits, as 12034 / 1000 is 12.
            if (unit.id < FirstSharedId && (!unit.scene || unit.id / IdsPerScene != unit.scene->id))
                id.Refuse("a unit's id has five digits and starts with its scene's, or else has six");
            if (const auto [first, isNew] = taken.emplace(unit.id, &unit); !isNew)
                id.Refuse("unit id {} is already used at {}", unit.id, first->second->entry->place.Text());
        });
    }
    for (Unit& unit : units) {
        unit.valid &= unit.id != 0 || Checked(bake.diagnostics, [&] {
                          const Value& range = unit.says["ids"];
                          const bool ofScene = !range && unit.scene;
                          // Scene 12 counts from 12500 and has room up to 12999. 'ids' names
                          // another number to count from, even within a scene.
                          unit.id = ofScene ? unit.scene->id * IdsPerScene + FirstFreeInScene
                                    : range ? range.Int()
                                            : FirstSharedId;
                          // Trying an id also claims it, so the loop ends on one that now belongs
                          // to this unit.
                          while (!taken.emplace(unit.id, &unit).second)
                              ++unit.id;
                          if (ofScene && unit.id / IdsPerScene != unit.scene->id)
                              unit.entry->Refuse("the scene has run out of unit ids");
                      });
    }

    // Dolls come first in the table of roles: a hat stand wears its hats as the first row does.
    int roles = 0;
    for (const bool dolls : {true, false}) {
        for (Unit& unit : units) {
            if (unit.IsRole() && unit.IsDoll() == dolls)
                unit.roleId = ++roles;
        }
    }
}

// A missing value is 0, and true and false are 1 and 0. For a name the key decides: if it contains
// 'sound' the name is a sound's, otherwise a unit's.
int Cast::Number(const Value& value) const
{
    if (!value)
        return 0;
    if (value.IsInt())
        return value.Int();
    if (value.Text() == "true" || value.Text() == "false")
        return value.Bool();
    return value.key.find("sound") != value.key.npos ? SoundOf(value).id : unitNames.Get(value).id;
}

std::vector<int> Cast::Numbers(const Value& list) const
{
    Listing listing(*this, list.Items());
    std::vector<int> numbers;
    for (const Value& item : list.Items())
        std::ranges::copy(listing.Add(item), std::back_inserter(numbers));
    return numbers;
}

std::string Cast::Text(const Value& value) const
{
    std::string text = value.Text();
    // Puts ids in place of names: if door is 12500, '$door+1' becomes '12500+1'. A '-' belongs to
    // the name, so '$door-1' looks for a unit called door-1. Digits hold no '$', so every round
    // leaves one fewer.
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        const std::string rest = text.substr(dollar + 1);
        const std::string name = rest.substr(0, rest.find_first_not_of(NameCharacters));
        text.replace(dollar, name.size() + 1, std::to_string(unitNames.Get(name, value).id));
    }
    return text;
}

std::vector<std::string> Cast::Texts(const Value& list) const
{
    // The keys of all its maps make one list.
    std::vector<Value> keys;
    // Listing has to know every key before the first is added, so they are gathered ahead of the
    // texts.
    for (const Value& item : list.Items()) {
        for (const Value& entry : item.IsMap() ? item.Entries() : std::span<const Value>()) {
            keys.push_back(entry.KeyAsValue());
            // Number tells sounds from units by the key, so each takes the list's key in place of
            // its own.
            keys.back().key = list.key;
        }
    }
    Listing listing(*this, keys);
    // Moves along with the loops below, which must meet the maps' entries in the same order as the
    // one above.
    auto key = keys.begin();

    std::vector<std::string> texts;
    for (const Value& item : list.Items()) {
        if (item.IsList()) {
            // An inner list is checked for repeats on its own, apart from the outer one.
            texts.push_back(fmt::format("{}", fmt::join(Numbers(item), ";")));
        } else if (item.IsMap()) {
            for (const Value& entry : item.Entries()) {
                // A unit with copies gives one text for each: 'tree: 5' may become '12500:5' and
                // '12501:5'.
                for (const int id : listing.Add(*key++))
                    texts.push_back(fmt::format("{}:{}", id, entry.Text()));
            }
        } else {
            texts.push_back(Text(item));
        }
    }
    return texts;
}

const Sound& Cast::SoundOf(const Value& name) const
{
    // A number that is no sound's id is still tried as a name.
    if (name.IsInt() && HasSound(name.Int()))
        return *std::ranges::find(sounds, name.Int(), &Sound::id);
    return soundNames.Get(name);
}

bool Cast::HasSound(int id) const
{
    return std::ranges::find(sounds, id, &Sound::id) != sounds.end();
}

bool Cast::HasUnit(int id) const
{
    return std::ranges::find(units, id, &Unit::id) != units.end();
}

// A drawing beside the user comes before one given by its full path. The result is null if there
// is neither, and the callers decide what that means.
Drawing* Cast::FindDrawing(const std::string& name, const Value& user) const
{
    Drawing* beside = bake.gallery.Find(Beside(name, user));
    return beside ? beside : bake.gallery.Find(name);
}

std::string Cast::SpritePath(const std::string& name, const Value& user) const
{
    const Drawing* drawing = FindDrawing(name, user);
    // Tries the name beside the user, then as a full path, then the path of the drawing it stands
    // for.
    for (const std::string& path : {Beside(name, user), name, drawing ? drawing->path : name}) {
        if (bake.gallery.sprites.contains(path))
            return path;
    }
    user.Refuse("there is no sprite {}", Beside(name, user));
}

}
