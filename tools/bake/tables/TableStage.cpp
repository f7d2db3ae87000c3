/*
 * Turns the sounds, units, scenes and hand-written entries into rows of one Tables object, and
 * writes that object out once everything is in. Each pass over the units relies on what the passes
 * before it left in the drawings and in the layout. Work is done item by item under Checked, and a
 * unit that fails one pass is marked invalid and left out of the next ones. Scenes also leave a
 * Staging each in the bake.
 */
#include "bake/tables/TableStage.h"

#include "bake/Bake.h"
#include "bake/tables/UnitRows.h"

#include <algorithm>

namespace confetti::bake {

namespace {

constexpr int NormalScene = 1;
constexpr int StoredOnHolder = 1;
constexpr double SceneZ = 10, CameraZ = -10;
/// In pixels: half of a 16:9 screen, which a camera's range is given for, and the whole of a 21:9 one.
constexpr double HalfScreen = 960, WidestScreen = 2520;

/// The tables that nothing is derived for, with the fields that `rows` may set.
const Json BlankRows = Json::parse(R"({
    "constant": {"strVal": ""},
    "localization": {"id": 0, "desc": "", "languageKey": ""},
    "tamuCreateBResult": {"createUnitIds": [], "targetUnitId": 0},
    "tamuDisposeBResult": {"disposeUnitIds": []}
})");

class TableStage {
public:
    TableStage(Bake& bake, const std::vector<Sound>& sounds) : bake(bake), sounds(sounds), cast(bake, sounds) {}

    // The order matters. Each unit is fitted and settled before the first row is made, because a
    // unit's row takes its sort order and its contents from the layout. Scenes follow, so the
    // spots that their dolls take can no longer alter a unit's row.
    void Run()
    {
        for (const Sound& sound : sounds)
            Checked(bake.diagnostics, [&] { AddSound(sound); });

        ForEachUnit([&](Unit& unit) {
            for (const Layer& layer : unit.says.layers)
                Fitting(unit, layer).Fit(cast, bake.gallery);
        });
        ForEachUnit([&](Unit& unit) { layout.Settle(unit); });
        ForEachUnit([&](Unit& unit) { UnitRows(unit, cast, layout, tables).Add(); });
        for (const auto& scene : cast.scenes)
            Checked(bake.diagnostics, [&] { AddScene(scene.second); });

        ForEachEntry("pieces", &TableStage::AddPiece);
        ForEachEntry("texts", &TableStage::AddText);
        ForEachEntry("rows", &TableStage::AddRows);
        tables.Write(bake.output);
    }

private:
    template <class Work>
    void ForEachUnit(const Work& work)
    {
        // The && skips the work for a unit that has already failed, and keeps such a unit invalid
        // whatever comes later.
        for (Unit& unit : cast.units)
            unit.valid = unit.valid && Checked(bake.diagnostics, [&] { work(unit); });
    }

    void ForEachEntry(const std::string& section, void (TableStage::*add)(const Value&))
    {
        for (const Value& entry : Value::EntriesOf(bake.yamlFiles, section, bake.diagnostics))
            Checked(bake.diagnostics, [&] { (this->*add)(entry); });
    }

    /// Voice lines have no words, so each serves both languages.
    static Json VoiceRow(int id, const Sound& sound)
    {
        return {{"id", id}, {"desc", sound.entry.key}, {"cn", sound.id}, {"en", sound.id}};
    }

    void AddSound(const Sound& sound)
    {
        // Room for a single row, starting at the sound's id, puts the row under exactly that id.
        // Another sound with the same id and path finds that row again.
        tables.Share("tamuAudio", sound.id, 1, {{"audioPath", sound.path}});
        if (sound.voiceId != 0)
            tables.Add("localizationAudio", sound.voiceId, VoiceRow(sound.voiceId, sound), sound.entry);
    }

    void AddScene(const Scene& described)
    {
        const auto& [scene, id, backdrop] = described;
        scene.Allow({"id", "name", "backdrop", "music", "voice", "start", "dolls"});
        // A scene without a backdrop gets neither a row nor a staging, but its field names have
        // been checked by now.
        if (!backdrop)
            return;
        if (backdrop->sceneWidth < WidestScreen)
            scene.Refuse("the root of {}.svg needs scene=\"width\", of {} or more", backdrop->sourcePath, WidestScreen);

        // A voice line plays once in a run, so each scene gets one of its own, under the scene's id.
        if (scene["voice"])
            tables.Add("localizationAudio", id, VoiceRow(id, cast.SoundOf(scene["voice"])), scene["voice"]);

        // Stage appends to the last staging, so this scene's must be added before any of its units
        // or dolls.
        bake.stagings.push_back({id, scene.folder, backdrop});
        std::vector<int> units;
        // A unit that stands on another is staged with its holder but stays out of sceneUnits.
        // Units without a place are skipped altogether.
        for (const Unit& unit : cast.units) {
            if (unit.scene == &described && unit.at && unit.valid)
                Stage(unit, *unit.at, unit.says["on"] ? &cast.unitNames.Get(unit.says["on"]) : nullptr);
            if (unit.scene == &described && unit.at && !unit.says["on"])
                units.push_back(unit.id);
        }
        std::vector<std::string> dolls;
        // Each doll is checked by itself, and one that is refused adds nothing to the list, since
        // PlaceDoll leaves before push_back runs.
        for (const Value& doll : scene["dolls"].Entries())
            Checked(bake.diagnostics, [&] { dolls.push_back(PlaceDoll(doll, described)); });

        const Point origin = described.Origin();
        // camRange holds the leftmost and rightmost camera centre relative to the origin, not a
        // size. With a backdrop 3000 wide and origin.x at 1500, the limits are 960 - 1500 = -540
        // and 2040 - 1500 = 540 pixels, which SizeText then turns into world units. Without a
        // `start`, the camera begins at the left limit.
        tables.Add("tamuScene", id,
                   {{"id", id},
                    {"sceneName", scene["name"] ? scene["name"].Text() : NameOf(scene.folder)},
                    {"sceneType", NormalScene},
                    {"scenePrefab", backdrop->path},
                    {"sceneBgmId", cast.SoundOf(scene.Need("music")).id},
                    {"firstEnterAudio", scene["voice"] ? id : 0},
                    {"camDefaultPos", described.Position({scene["start"].NumberOr(HalfScreen), origin.y}, CameraZ)},
                    {"camRange", SizeText(Point(HalfScreen, backdrop->sceneWidth - HalfScreen) - origin.x)},
                    {"sceneUnits", units},
                    {"sceneDefaultRoles", dolls}},
                   scene);
    }

    // Returns the doll's place as five parts joined by bars: doll 7 on holder 12 at a spot of type
    // 2 gives "7|12|2|", then the position, then "|1".
    std::string PlaceDoll(const Value& entry, const Scene& scene)
    {
        const Unit& doll = cast.unitNames.Get(entry.key, entry);
        if (doll.valid && !doll.IsDoll())
            entry.Refuse("'{}' is not a doll", doll.name);
        if (entry.IsMap())
            entry.Allow({"on", "at"});
        // An entry is either a map with `on` and `at`, or just the point itself. Without `on`, the
        // doll goes to the scene's floor.
        const Value& at = entry.IsMap() ? entry["at"] : entry;
        Unit& holder = entry.IsMap() && entry["on"] ? cast.unitNames.Get(entry["on"]) : FloorOf(scene, entry);
        // One of the two has failed earlier, so the result is an empty text rather than a second
        // refusal.
        if (!holder.valid || !doll.valid)
            return {};
        if (holder.scene != &scene || !holder.at)
            entry.Refuse("'{}' does not stand in this scene", holder.name);
        // The written point is where the foot goes, while the layout works with origins. A point
        // at y = 900 and a foot 120 below the origin ask for an origin at y = 780. Without a
        // point, Take gets no wish.
        const Layout::Spot spot =
            layout.Take(holder, at ? std::optional(at.AsPoint() - doll.Foot()) : std::nullopt, entry);
        Stage(doll, spot.at, &holder);
        return fmt::format("{}|{}|{}|{}|{}", doll.id, holder.id, int(spot.type), scene.Position(spot.at, SceneZ),
                           StoredOnHolder);
    }

    /// Notes where a unit of the latest scene starts.
    void Stage(const Unit& unit, Point at, const Unit* holder)
    {
        // A held unit is ordered by the height of its foot in the picture, so one standing lower
        // gets a higher order: an origin at y = 780 with a foot 120 below gives 900. A unit
        // without a holder keeps the order that the layout gave it.
        Staging::Piece piece{.unitId = unit.id,
                             .drawing = unit.drawing,
                             .at = at,
                             .scale = unit.Scale(),
                             .degrees = unit.says["rotate"].NumberOr(0),
                             .order = holder ? int((at + unit.Foot()).y) : layout.OrderOf(unit),
                             .holderId = holder ? holder->id : 0,
                             .holdRoot = unit.Holder() ? unit.Holder()->unitClass->holdRoot : ""};
        // What a role wears is listed in its Holder layer, whose pointer is used unchecked, so
        // each role must have one. Worn units that are invalid are left out.
        if (unit.IsRole()) {
            for (const Value& name : (*unit.says.Find(Kind::Holder))["wears"].Items()) {
                if (const Unit& worn = cast.unitNames.Get(name); worn.valid)
                    piece.wears.push_back(worn.drawing);
            }
        }
        bake.stagings.back().pieces.push_back(std::move(piece));
    }

    // The floor is the first unit of the scene, in the order of cast.units, that has both a
    // Catcher layer and a holder.
    Unit& FloorOf(const Scene& scene, const Value& user)
    {
        const auto floor = std::ranges::find_if(cast.units, [&](const Unit& unit) {
            return unit.scene == &scene && unit.says.Find(Kind::Catcher) && unit.Holder();
        });
        // The dereference below relies on Refuse not returning.
        if (floor == cast.units.end())
            user.Refuse("the scene has no floor for '{}' to stand on", user.key);
        return *floor;
    }

    // The columns that texts and puzzle pieces have in common. The id and both languages are
    // required, while the description falls back to the entry's key.
    static Json TextRow(const Value& entry)
    {
        return {{"id", entry.Need("id").Int()},
                {"desc", entry["desc"] ? entry["desc"].Text() : entry.key},
                {"cn", entry.Need("cn").Text()},
                {"en", entry.Need("en").Text()}};
    }

    void AddText(const Value& entry)
    {
        entry.Allow({"id", "desc", "en", "cn"});
        tables.Add("localizationText", entry.Need("id").Int(), TextRow(entry), entry);
    }

    void AddPiece(const Value& entry)
    {
        entry.Allow({"id", "desc", "en", "cn", "icon", "big", "tip"});
        const auto sprite = [&](const Value& name) { return cast.SpritePath(name.Text(), name); };
        // Without an `icon`, the entry's own key is the sprite's name. A missing `big` reuses the
        // icon, and a missing `tip` leaves its path empty.
        const std::string icon = sprite(entry["icon"] ? entry["icon"] : entry.KeyAsValue());
        Json row = TextRow(entry);
        row["puzzleItemPath"] = icon;
        row["puzzleTipPath"] = entry["tip"] ? sprite(entry["tip"]) : "";
        row["puzzleItemBigPath"] = entry["big"] ? sprite(entry["big"]) : icon;
        tables.Add("puzzleProp", entry["id"].Int(), std::move(row), entry);
    }

    void AddRows(const Value& table)
    {
        // This must come before the lookup below, because a constant JSON object cannot supply a
        // key that it lacks.
        if (!BlankRows.contains(table.key))
            table.Refuse("'{}' is not a table whose rows are written by hand", table.key);
        for (const Value& fields : table.Entries()) {
            const int id = fields.KeyAsValue().Int();
            // The copy of the blank row gives SetFields both the names it may set and the type of
            // each. Only tables with an `id` column repeat the key there: key 12 of "localization"
            // also gets "id": 12.
            Json row = BlankRows[table.key];
            if (row.contains("id"))
                row["id"] = id;
            SetFields(row, fields, cast);
            tables.Add(table.key, id, std::move(row), fields);
        }
    }

    Bake& bake;
    const std::vector<Sound>& sounds;
    Cast cast;
    // Built from `cast`, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    Layout layout{cast};
    Tables tables;
};

}

void BakeTables(Bake& bake, const std::vector<Sound>& sounds)
{
    TableStage(bake, sounds).Run();
}

}
