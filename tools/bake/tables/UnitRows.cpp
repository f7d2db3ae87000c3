/*
 * Builds the rows of one unit from its layers. Add makes a shared behaviour row for each layer
 * that is not a view, then the role, the asset and its clothes, and last the unit's row, which
 * refers to the others by id. Equal behaviour, asset and trigger rows are merged through
 * Tables::Share, so several units may point at one row. Derived rows can be overridden by a `row`
 * entry, which SetFields checks against the fields that the row already has. The layout must be
 * settled for all units beforehand, because sort orders and contents are read from it.
 */
#include "bake/tables/UnitRows.h"

#include "bake/Files.h"

#include <algorithm>
#include <charconv>

namespace confetti::bake {

namespace {

constexpr int NormalUnit = 1;
// The result id given to each behaviour of a unit. Add lists it as a row without fields in both
// result tables, so that it exists there.
constexpr int NoResult = 10101;
// How many different rows one unit class can have: a class whose first id is 300 may use 300 to
// 399.
constexpr int IdsPerClass = 100;
// Room for rows that need no tight range. For assets it ends at id 100000, below the ids kept for
// head-wear.
constexpr int Plenty = 100'000;

constexpr int OutfitView = 2, PlainView = 4, HeadwearView = 7, ForeBackHeadwearView = 9;

/// The last two digits of a head-wear's asset id and the role's id make the key of its offset on that role.
constexpr int HeadwearAssets = 130000, HeadwearRoom = 99;

// These are known by name because their default is often an empty array, which does not tell
// whether it holds texts or numbers.
const std::set<std::string> ListsOfTexts = {"validUnitIds", "defaultHoldedPlacers", "relatedStrVals", "syncTriggers"};
const std::map<std::string, size_t> VectorFields = {{"unitPos", 3}, {"unitRotate", 3}, {"unitScale", 3},
                                                    {"strVal", 3},  {"holderSize", 2}, {"scaleRatio", 1}};

bool IsVector(const std::string& text, size_t size)
{
    const std::vector<std::string> numbers = Split(text, ';');
    // The whole part has to be read as a number, so "2px" fails at the p and " 2" at the space.
    return numbers.size() == size && std::ranges::all_of(numbers, [](const std::string& number) {
               double value = 0;
               const char* end = number.data() + number.size();
               return std::from_chars(number.data(), end, value).ptr == end;
           });
}

/// Which of `choices` the list names; it refuses any other word.
std::vector<bool> Chosen(const Value& list, const std::vector<std::string>& choices)
{
    // The result follows the order of `choices`, and callers read it by index, so the two must be
    // changed together. Of body, head, hand and mouth, a list with just "hand" gives false, false,
    // true, false. Naming a word twice changes nothing.
    std::vector<bool> chosen(choices.size());
    for (const Value& word : list.Items()) {
        const auto found = std::ranges::find(choices, word.Text());
        if (found == choices.end())
            word.Refuse("'{}' cannot be in '{}'", word.Text(), list.key);
        chosen[found - choices.begin()] = true;
    }
    return chosen;
}

/// A placer's `goes`.
struct Goes {
    // Takes a null placer too, for units without a Placer layer. All four are then false, and
    // AddRole refuses to have the unit worn or held.
    explicit Goes(const Layer* placer)
    {
        const auto chosen = Chosen(placer ? (*placer)["goes"] : Value(), {"body", "head", "hand", "mouth"});
        body = chosen[0];
        head = chosen[1];
        hand = chosen[2];
        mouth = chosen[3];
    }

    bool body, head, hand, mouth;
};

}

void SetFields(Json& row, const Value& fields, const Cast& cast)
{
    for (const Value& field : fields.Entries()) {
        // Has to come before the indexing below, which would otherwise add the unknown field to
        // the row.
        if (!row.contains(field.key))
            field.Refuse("this row has no field '{}'", field.key);
        Json& value = row[field.key];
        // The value already in the row decides how the new one is read, so a row must hold a
        // default of the right type for each field that may be set. The named lists come first, as
        // they are arrays too and would be read as numbers.
        if (ListsOfTexts.contains(field.key))
            value = cast.Texts(field);
        else if (value.is_array())
            value = cast.Numbers(field);
        else if (value.is_number())
            value = cast.Number(field);
        else
            value = cast.Text(field);

        const auto vector = VectorFields.find(field.key);
        // An empty text is let through, since rows use it for a vector that is not set.
        if (vector != VectorFields.end() && !field.Text().empty() && !IsVector(field.Text(), vector->second))
            field.Refuse("'{}' should be {} numbers joined by semicolons", field.key, vector->second);
    }
}

void UnitRows::Add()
{
    std::vector<int> chain;
    int orderedBy = 0;
    for (const Layer& layer : unit.says.layers) {
        // A view gets no behaviour; AddAsset turns it into the asset row instead.
        if (layer.unitClass->kind != Kind::View)
            chain.push_back(AddBehaviour(layer));
        // Only a unit that is both holder and catcher gets a specificOrderMethod: the id of its
        // holder behaviour, which was added to the chain just above. It stays 0 for others.
        if (layer.unitClass->kind == Kind::Holder && unit.says.Find(Kind::Catcher))
            orderedBy = chain.back();
    }
    tables.List("tamuBResult", NoResult);
    tables.List("tamuDefaultBResult", NoResult);
    if (unit.IsRole())
        AddRole(*unit.says.Find(Kind::Holder));

    std::vector<std::string> followers;
    for (const Value& path : unit.says["follows-camera"].Items()) {
        const DrawingNode* node = unit.drawing->root.Find(path.Text());
        // The path must lead to a node that has a collider, as it ends up in syncTriggers. A
        // single such path also turns isSyncWithCameraMove on.
        if (!node || !node->collider)
            path.Refuse("{}.svg has no collider '{}'", unit.drawing->sourcePath, path.Text());
        followers.push_back(path.Text());
    }

    const Value& rotate = unit.says["rotate"];
    // behaviourResId runs parallel to behaviourID, so a unit with three behaviours gets NoResult
    // three times. The angle is negated because the drawing's y points down and the world's up: 30
    // becomes "0;0;-30".
    Json row = {{"id", unit.id},
                {"unitName", unit.name},
                {"unitType", NormalUnit},
                {"behaviourID", chain},
                {"behaviourResId", std::vector(chain.size(), NoResult)},
                {"unitAssetID", AddAsset()},
                {"unitPos", unit.at ? unit.scene->Position(*unit.at, 0) : "0;0;0"},
                {"unitRotate", rotate ? VectorText({0, 0, -rotate.Number()}) : ""},
                {"unitScale", unit.says["scale"] ? VectorText({unit.Scale().x, unit.Scale().y, 1}) : ""},
                {"defaultSortOrder", layout.OrderOf(unit)},
                {"specificOrderMethod", orderedBy},
                {"isSyncWithCameraMove", int(!followers.empty())},
                {"syncTriggers", followers}};
    // Applied last, so fields written by hand win over the derived ones.
    SetFields(row, unit.says["row"], cast);
    tables.Add("tamuUnit", unit.id, std::move(row), *unit.entry);
}

int UnitRows::AddAsset()
{
    const Layer* view = unit.says.Find(Kind::View);
    const int type = view ? view->unitClass->type : PlainView;
    const DrawingNode& root = unit.drawing->root;
    // An outfit's drawing also has the `worn` parts, so only its `clothes` node is measured.
    const Box picture = (type == OutfitView ? *root.Find("clothes") : root).Bounds();
    // The id stays 0 until Share fills it in, so that equal assets are found to be equal.
    const Json row = {{"id", 0},
                      {"assetType", type},
                      {"assetPath", unit.drawing->path},
                      {"assetSize", picture.Empty() ? "" : SizeText(picture.Size())},
                      {"clothesId", type == OutfitView ? AddClothes(*view) : 0}};
    if (type != HeadwearView && type != ForeBackHeadwearView)
        return tables.Share("tamuAsset", 1, Plenty, row);

    // Head-wear has its own range of 99 ids, 130001 to 130099, because the offset key below has
    // only two digits for the asset.
    const int id = tables.Share("tamuAsset", HeadwearAssets + 1, HeadwearRoom, row);
    if (id == 0)
        unit.entry->Refuse("there can be only {} drawings of head-wear", HeadwearRoom);
    // `view` cannot be null here: without a View layer the type is PlainView, which has returned
    // above.
    for (const Value& offset : (*view)["offsets"].Entries()) {
        const Unit& role = cast.unitNames.Get(offset.key, offset);
        if (!role.IsRole())
            offset.Refuse("'{}' is neither a doll nor a mannequin", role.name);
        // For asset 130005 and role 12 the key is 5 + 12 * 100 = 1205. The asset's part is at most
        // 99, so it never runs into the role's. Room for one row pins the offset to this key.
        tables.Share("tamuHeadwearOffset", id - HeadwearAssets + role.roleId * 100, 1,
                     {{"offset", OffsetText(offset.AsPoint())}});
    }
    return id;
}

int UnitRows::AddClothes(const Layer& view)
{
    DrawingNode& root = unit.drawing->root;
    // Changes the drawing itself: the parts for wearing start hidden. The prefabs must therefore
    // be written after this.
    root.Find("worn")->active = false;
    // Gives the part's name if `worn` has such a node with a sprite, and an empty text otherwise,
    // so a node without a picture counts as absent.
    const auto part = [&](const char* name) {
        const DrawingNode* node = root.Find("worn")->Find(name);
        return node && !node->sprite.empty() ? name : "";
    };
    const auto covers = Chosen(view["covers"], {"arms", "legs", "l_arm", "r_arm", "l_leg", "r_leg"});
    const Value& offset = view["model-offset"];
    // "arms" and "legs" stand for both sides: covering "arms" and "l_leg" gives 1 for both arms
    // and the left leg, and 0 for the right leg. The test on part("model") looks at its first
    // character, which ends the text if there is no such part; the sprite of `clothes` is used
    // then.
    return tables.Share("tamuClothes", 1, Plenty,
                        {{"leftArm", part("l_arm")},
                         {"rightArm", part("r_arm")},
                         {"body", part("body")},
                         {"leftLeg", part("l_leg")},
                         {"rightLeg", part("r_leg")},
                         {"roleModelPic", *part("model") ? "model" : root.Find("clothes")->sprite},
                         {"clothesResPath", unit.drawing->path + "/worn"},
                         {"roleModelClothesOffset", OffsetText(offset ? offset.AsPoint() : Point(0))},
                         {"ifLeftArm", int(covers[0] || covers[2])},
                         {"ifRightArm", int(covers[0] || covers[3])},
                         {"ifLeftLeg", int(covers[1] || covers[4])},
                         {"ifRightLeg", int(covers[1] || covers[5])}});
}

void UnitRows::AddRole(const Layer& holder)
{
    Json row = {{"id", unit.roleId},
                {"name", unit.name},
                {"roleEnterAudioId", holder["greeting"] ? cast.SoundOf(holder["greeting"]).id : 0},
                {"isRealRole", int(unit.IsDoll())},
                {"tamuUnitId", unit.id}};
    // Fills a field at most once, so a second piece of clothing or head-wear is refused instead of
    // replacing the first.
    const auto give = [&](const Value& name, const char* field) {
        if (row.contains(field))
            name.Refuse("'{}' has no room for '{}' too", unit.name, name.Text());
        row[field] = cast.unitNames.Get(name).id;
    };
    for (const Value& name : holder["wears"].Items()) {
        const Unit& worn = cast.unitNames.Get(name);
        const Goes goes(worn.says.Find(Kind::Placer));
        // The role's drawing must have the node that belongs to the kind of clothing. A unit that
        // goes on both head and body is treated as head-wear.
        const char* node = goes.head ? "bodyRoot/head/clothes" : "bodyRoot/body/body";
        // An invalid unit is not judged, since its layers may be what failed.
        if (worn.valid && (!(goes.head || goes.body) || !unit.drawing->root.Find(node)))
            name.Refuse("'{}' cannot wear '{}'", unit.name, worn.name);
        give(name, goes.head ? "defaultHeadwear" : "defaultClothes");
    }
    for (const Value& name : holder["holds"].Items()) {
        const Unit& held = cast.unitNames.Get(name);
        if (held.valid && (!Goes(held.says.Find(Kind::Placer)).hand || !unit.IsDoll()))
            name.Refuse("'{}' cannot hold '{}'", unit.name, held.name);
        // The first thing held goes to the left hand and the second to the right. A third is sent
        // to the right hand again, where `give` refuses it.
        give(name, row.contains("defaultLeftHand") ? "defaultRightHand" : "defaultLeftHand");
    }
    tables.Add("tamuRole", unit.roleId, std::move(row), *unit.entry);
}

int UnitRows::AddBehaviour(const Layer& layer)
{
    const UnitClass& unitClass = *layer.unitClass;
    Json row = BehaviourRow(layer);
    // Must come before Share, which compares and stores the row as it is then. Units of one class
    // with equal rows end up with the same behaviour id.
    SetFields(row, layer["row"], cast);
    const int id = tables.Share(InfoOf(unitClass.kind).table, unitClass.FirstId(), IdsPerClass, row);
    if (id == 0)
        unit.entry->Refuse("{} already has {} different rows", unitClass.name, IdsPerClass);
    // The fields are in the table of the layer's kind; this one only lists the ids of all kinds
    // together.
    tables.List("tamuBehaviour", id);
    return id;
}

Json UnitRows::BehaviourRow(const Layer& layer)
{
    // Both zeros are replaced by the final id in Share. Catcher and custom rows leave these fields
    // out, so a `row` entry cannot set them there.
    const Json own = {{"id", 0}, {"behaviourDesc", layer.unitClass->name}, {"behaviourId", 0}};
    const auto with = [&](const Json& fields) {
        Json row = own;
        row.update(fields);
        return row;
    };
    switch (layer.unitClass->kind) {
    case Kind::Catcher:
        return {{"dropperHolderArea", layer["area"].Text()}};
    case Kind::Holder:
        return with(HolderRow(layer));
    case Kind::Placer: {
        const Goes goes(&layer);
        // The four flags are inverted: a placer that goes on the head has ifHeadwear 0 and the
        // other three 1.
        return with({{"holdAreaType", HoldTypes(layer)},
                     {"ifClothes", int(!goes.body)},
                     {"ifHeadwear", int(!goes.head)},
                     {"ifHandheld", int(!goes.hand)},
                     {"ifEatable", int(!goes.mouth)},
                     {"relatedIntVal", cast.Number(layer["int"])}});
    }
    case Kind::Dragger:
        return with({{"DragColliderNode", Fitting(unit, layer).DragCollider()},
                     {"relatedIntVal", cast.Number(layer["int"])},
                     {"relatedIntVals", cast.Numbers(layer["ints"])}});
    case Kind::Custom:
        return {{"relatedIntVal", cast.Number(layer["int"])},
                {"relatedIntVals", cast.Numbers(layer["ints"])},
                {"relatedStrVals", cast.Texts(layer["strings"])}};
    default:
        // Without fields, all layers of such a class share one row, and any field in `row` is
        // refused.
        return Json::object();
    }
}

Json UnitRows::HolderRow(const Layer& layer)
{
    // A role gets an empty list of polygons in place of fitted triggers, so roles share one
    // trigger area.
    const std::vector<std::string> triggers =
        unit.IsRole() ? std::vector<std::string>() : Fitting(unit, layer).Triggers();
    std::vector<std::string> accepted;
    // Each accepted id is followed by a fixed 1: unit 42 becomes "42;1".
    for (const int id : cast.Numbers(layer["accepts"]))
        accepted.push_back(fmt::format("{};1", id));
    const auto text = [&](const char* name) { return layer[name] ? layer[name].Text() : ""; };

    // A capacity of -1 stands for none given. Fields that nothing is derived for, such as
    // relatedStrVals, still need their default here, or SetFields would refuse them in a `row`
    // entry.
    return {{"holdAreaType", HoldTypes(layer)},
            {"holderSize", layer["fits"] ? SizeText(layer["fits"].AsPoint()) : ""},
            {"relatedIntVal", 0},
            {"TriggerAreaId", tables.Share("tamuTriggerArea", 1, Plenty, {{"id", 0}, {"polygonAreas", triggers}})},
            {"validUnitIds", accepted},
            {"tamuRoleId", unit.roleId},
            {"InvalidUnitIds", cast.Numbers(layer["refuses"])},
            {"scaleRatio", layer["shrink"] ? VectorText({layer["shrink"].Number()}) : ""},
            {"defaultHoldedPlacers", layout.ContentsOf(unit)},
            {"containedNum", layer["capacity"] ? layer["capacity"].Int() : -1},
            {"pointRoot", text("point")},
            {"polygonRoot", text("polygon")},
            {"relatedStrVals", Json::array()}};
}

}
