/*
 * Holds rows by table name and id, and writes each table as one JSON file. Rows arrive under a
 * fixed id, under an id picked from a range where equal rows are merged, or as bare ids without
 * fields. The functions at the end make the texts that rows use for sizes and positions, turning
 * pixels into world units.
 */
#include "bake/tables/Tables.h"

#include "bake/Output.h"

namespace confetti::bake {

namespace {

// A table missing from this list cannot be filled, since `at` throws for an unknown name.
constexpr const char* Names[] = {"constant",
                                 "localization",
                                 "localizationAudio",
                                 "localizationText",
                                 "tamuAsset",
                                 "tamuAudio",
                                 "tamuBehaviour",
                                 "tamuBResult",
                                 "tamuClickableBehaviour",
                                 "tamuClothes",
                                 "tamuCreateBResult",
                                 "tamuCustomBehaviour",
                                 "tamuDefaultBResult",
                                 "tamuDisposeBResult",
                                 "tamuDraggerBehaviour",
                                 "tamuDropperBehaviour",
                                 "tamuDropperCatcherBehaviour",
                                 "tamuEatableBehaviour",
                                 "tamuGenerateBehaviour",
                                 "tamuHeadwearOffset",
                                 "tamuHolderBehaviour",
                                 "tamuPlacerBehaviour",
                                 "tamuRole",
                                 "tamuRollbackBehaviour",
                                 "tamuScene",
                                 "tamuTriggerArea",
                                 "tamuUnit",
                                 "puzzleProp"};

}

Tables::Tables()
{
    // Indexing creates the empty table, so even one that never gets a row is written.
    for (const char* name : Names)
        tables[name];
}

void Tables::Add(const std::string& table, int id, Json row, const Value& source)
{
    // try_emplace leaves an existing row as it is, so the first one stays and its place can be
    // named in the refusal.
    const auto [first, isNew] = tables.at(table).try_emplace(id, Row{std::move(row), source.place});
    if (!isNew)
        source.Refuse("id {} of {} is already used at {}", id, table, first->second.place.Text());
}

// Rows are compared by their JSON text as passed in, before an id is filled in. Callers therefore
// leave 0 in the id fields, or equal rows would differ. Ranges used in one table must not overlap,
// as a new row is assigned to its id directly.
int Tables::Share(const std::string& table, int firstId, int room, const Json& row)
{
    std::map<std::string, int>& ids = shared[{table, firstId}];
    std::string text = row.dump();
    if (const auto found = ids.find(text); found != ids.end())
        return found->second;
    // Checked after the search, so a full range still finds the rows it has. From 130001 with room
    // for 99, the last id given is 130099.
    if (std::ssize(ids) == room)
        return 0;
    const int id = firstId + int(ids.size());
    ids.emplace(std::move(text), id);
    Json& added = tables.at(table)[id].fields = row;
    for (const char* field : {"id", "behaviourId"}) {
        if (added.contains(field))
            added[field] = id;
    }
    return id;
}

// Leaves a row that is already there untouched, so repeated calls do no harm.
void Tables::List(const std::string& table, int id)
{
    tables.at(table).try_emplace(id, Row{Json::object()});
}

void Tables::Write(Output& output) const
{
    for (const auto& [name, rows] : tables) {
        std::string text;
        // Each row starts on its own line, with the comma before all but the first. An empty table
        // becomes an object with no keys.
        for (const auto& [id, row] : rows)
            text += fmt::format("{}\n\"{}\": {}", text.empty() ? "" : ",", id, row.fields.dump());
        output.Write("binconfigdata/" + name + ".json", '{' + text + "\n}\n");
    }
}

// Rounds to four decimals, then prints up to eight significant digits without trailing zeros: 1.5,
// -0.00001 and 2 become "1.5;0;2".
std::string VectorText(std::initializer_list<double> numbers)
{
    std::string text;
    for (const double number : numbers) // adding 0 turns -0 into 0
        text += fmt::format("{}{:.8g}", text.empty() ? "" : ";", std::round(number * 1e4) / 1e4 + 0.0);
    return text;
}

std::string SizeText(Point pixels)
{
    return VectorText({pixels.x / PixelsPerUnit, pixels.y / PixelsPerUnit});
}

std::string OffsetText(Point pixels)
{
    // Pixels count downwards and world units upwards, so y changes its sign here but not in
    // SizeText.
    return SizeText({pixels.x, -pixels.y});
}

std::string OffsetText(Point pixels, double z)
{
    // Here z is written as given, without the division by PixelsPerUnit.
    return OffsetText(pixels) + ';' + VectorText({z});
}

}
