#pragma once

#include "bake/drawing/Drawing.h"
#include "bake/sound/SoundStage.h"
#include "bake/tables/Description.h"
#include "bake/tables/Names.h"

#include <deque>

namespace confetti::bake {

class Bake;

struct Scene {
    /// A point of the backdrop as "x;y;z" in the world, whose origin is at the backdrop's pivot.
    std::string Position(Point pixels, double z) const;
    Point Origin() const { return backdrop ? backdrop->root.At() : Point(0); }

    Value entry;
    int id = 0;
    const Drawing* backdrop = nullptr;
};

/// One row of the unit table: an entry of `units`, or one of its copies.
struct Unit {
    /// A doll or a mannequin, and only a doll.
    bool IsRole() const;
    bool IsDoll() const;
    /// The holder that it offers to other things; null if it has none or is a role.
    const Layer* Holder() const;
    Point Scale() const;
    /// From its origin to the point that it stands on.
    Point Foot() const;

    std::string name;
    const Value* entry = nullptr;
    Description says;
    Drawing* drawing = nullptr;
    int id = 0;
    int roleId = 0;
    /// Null in a shared folder.
    const Scene* scene = nullptr;
    /// Of its origin, in the backdrop's pixels.
    std::optional<Point> at;
    /// The further copies that its name stands for in a list, but for those that the list names on their own.
    std::vector<Unit*> copies;
    /// False once it has been refused, so that one fault is reported once.
    bool valid = true;
};

/// Everything that content names: scenes, units and sounds, each with its id.
class Cast {
public:
    Cast(Bake& bake, const std::vector<Sound>& sounds);

    /// A parameter as a number: a number, true or false, or the name of a sound (if the parameter's name has
    /// "sound" in it) or of a unit. 0 if it is absent.
    int Number(const Value& value) const;
    /// Refuses a list that names one unit twice.
    std::vector<int> Numbers(const Value& list) const;
    /// A text with the id of each $name put in.
    std::string Text(const Value& value) const;
    /// Texts; a list among them becomes "1;2;3" and each entry of a map "id:value". The maps' keys are one list.
    std::vector<std::string> Texts(const Value& list) const;

    /// By its name or its id.
    const Sound& SoundOf(const Value& name) const;
    bool HasSound(int id) const;
    bool HasUnit(int id) const;

    /// The drawing or sprite of that name beside the file of `user`, or else at that resource path.
    Drawing* FindDrawing(const std::string& name, const Value& user) const;
    std::string SpritePath(const std::string& name, const Value& user) const;

    Scopes scopes;
    std::map<int, Scene> scenes;
    std::deque<Unit> units;
    Names<Unit> unitNames{scopes, "unit"};

private:
    void ReadScenes();
    Description Describe(const Value& entry, int depth) const;
    void AddUnit(const Value& entry);
    void GiveIds();

    Bake& bake;
    const std::vector<Sound>& sounds;
    const Catalogue catalogue;
    const std::vector<Value> presets, unitEntries;
    Names<const Value> presetNames{scopes, "preset"}, entryNames{scopes, "unit"};
    Names<const Sound> soundNames{scopes, "sound"};
};

}
