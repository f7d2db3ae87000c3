#include "framework/saves/SaveData.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/Extensions.h"
#include "framework/saves/PuzzleManager.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace confetti {
namespace {

/// Far above the few kilobytes that the game writes into any save, and far below what reading one costs the player: a
/// larger file is damaged, and is not read.
constexpr std::size_t LargestSave = 4 << 20;

/// How a record is laid out: its members in the order of the file, with a rule for each of those that the game only
/// writes some values of, and for a whole record which file that is.
template <class Record>
struct Format;

/// Of starts or of scenes: it only ever rises from 0, and stops at the top.
bool Count(int value)
{
    return value >= 0;
}

bool Flag(int value)
{
    return value == 0 || value == 1;
}

/// A key of this game's puzzles, and what it can be. A file that holds others is no longer than it ever was, but would
/// be written back with this game's keys added, past the size that is read.
bool PuzzleKey(int key)
{
    return PuzzleManager::Knows(static_cast<EPuzzleEvent>(key));
}

bool PuzzleValue(const std::string& value)
{
    return value == PuzzleManager::VAL_TRUE || value == PuzzleManager::VAL_FALSE;
}

/// Where a unit stands, how it is turned or how large it is: finite numbers, as String2Vec3 reads them.
bool Placement(const std::string& text)
{
    return ReadVec3(text).has_value();
}

template <>
struct Format<PuzzleBagData> {
    static void Members(auto& bag, auto visit) { visit("BagUnitIds", bag.BagUnitIds); }
};

template <>
struct Format<PlayerSaveData> {
    static constexpr const char* file = "/Player.dat";
    static constexpr bool writtenByGame = true;

    static void Members(auto& player, auto visit)
    {
        visit("SaveTime", player.SaveTime);
        visit("dayTime", player.dayTime, Flag);
        visit("FileVersion", player.FileVersion);
        visit("enterGameTimes", player.enterGameTimes, Count);
        visit("bag", player.bag);
        visit("ifFirstEnterScene", player.ifFirstEnterScene, Flag);
        visit("isOne", player.isOne, Count);
        visit("PlayCount", player.PlayCount, Count);
        visit("isloading", player.isloading, Flag);
    }
};

template <>
struct Format<DSavePuzzle> {
    static void Members(auto& entry, auto visit)
    {
        visit("e", entry.e, PuzzleKey);
        visit("v", entry.v, PuzzleValue);
    }
};

template <>
struct Format<PuzzleSaveData> {
    static constexpr const char* file = "/Puzzle.dat";
    static constexpr bool writtenByGame = true;

    static void Members(auto& progress, auto visit) { visit("puzzles", progress.puzzles); }
};

template <>
struct Format<TamuUnitSaveData> {
    static constexpr const char* file = "/TamuSave.dat";
    static constexpr bool writtenByGame = false;

    static void Members(auto& unit, auto visit)
    {
        visit("InstanceID", unit.InstanceID);
        visit("UnitID", unit.UnitID);
        visit("SceneID", unit.SceneID);
        visit("UnitPos", unit.UnitPos, Placement);
        visit("UnitRot", unit.UnitRot, Placement);
        visit("UnitScale", unit.UnitScale, Placement);
        visit("SortingOrder", unit.SortingOrder);
        visit("ContainedInsID", unit.ContainedInsID);
    }
};

template <class Record>
struct Format<SaveDataBase<Record>> {
    static void Members(auto& data, auto visit) { visit("Datas", data.Datas); }
};

template <class Value>
concept List = std::same_as<Value, std::vector<typename Value::value_type>>;

template <class Value>
Json Encode(const Value& value)
{
    if constexpr (std::same_as<Value, int> || std::same_as<Value, std::string>) {
        return value;
    } else if constexpr (List<Value>) {
        Json json = Json::array();
        for (const auto& item : value)
            json.push_back(Encode(item));
        return json;
    } else {
        Json json = Json::object();
        Format<Value>::Members(value,
                               [&](const char* name, const auto& member, auto...) { json[name] = Encode(member); });
        return json;
    }
}

/// False when anything is of the wrong type. A member that is absent or null keeps its zero, and so does one whose
/// value the game cannot have written.
template <class Value>
bool Decode(const Json& json, Value& value)
{
    if constexpr (std::same_as<Value, int>) {
        if (!json.is_number_integer() || !std::in_range<int>(json.get<std::int64_t>()))
            return false;
        value = json.get<int>();
        return true;
    } else if constexpr (std::same_as<Value, std::string>) {
        if (json.is_string())
            value = json.get<std::string>();
        return json.is_string();
    } else if constexpr (List<Value>) {
        const auto decodeItem = [&](const Json& item) { return Decode(item, value.emplace_back()); };
        return json.is_array() && std::all_of(json.begin(), json.end(), decodeItem);
    } else {
        bool sound = json.is_object();
        Format<Value>::Members(value, [&](std::string_view name, auto& member, const auto&... canBe) {
            const auto found = json.find(std::string(name));
            if (found == json.end() || found->is_null())
                return;
            auto read = member;
            if (Decode(*found, read)) {
                if ((canBe(read) && ...))
                    member = std::move(read);
            } else if (name != "SaveTime") {
                // Nothing depends on the time of a save, so a bad one is not worth the player's progress.
                sound = false;
            }
        });
        return sound;
    }
}

template <class Record>
bool HoldsRecord(const SaveDataBase<Record>& data)
{
    // Read as it stands, a player record without a single member would start a new game at night.
    if constexpr (std::same_as<Record, PlayerSaveData>)
        return !data.Datas.empty() && Encode(data.Datas.front()) != Encode(Record());
    else
        return !data.Datas.empty();
}

bool SetAside(const std::string& path)
{
    std::string target = path + ".damaged";
    for (int number = 2; Files::Exists(target); ++number)
        target = fmt::format("{}.damaged{}", path, number);
    if (std::rename(path.c_str(), target.c_str()) == 0 || errno == ENOENT)
        return true;
    Log::Warning("cannot rename {}: {}", path, std::strerror(errno));
    return false;
}

}

TamuUnitSaveData::TamuUnitSaveData(int instanceId, int unitId, int sceneId, int containedInstanceId, int sortingOrder,
                                   Vec3 position, Vec3 rotation, Vec3 scale)
    : InstanceID(instanceId), UnitID(unitId), SceneID(sceneId), UnitPos(Vector2ConfigVal(position, 2)),
      UnitRot(Vector2ConfigVal(rotation, 2)), UnitScale(Vector2ConfigVal(scale, 2)), SortingOrder(sortingOrder),
      ContainedInsID(containedInstanceId)
{
}

template <class Record>
AbsSaveDataHandler<Record>& AbsSaveDataHandler<Record>::Instance()
{
    return Engine::System<AbsSaveDataHandler>();
}

template <class Record>
SaveDataBase<Record> AbsSaveDataHandler<Record>::LoadDataFromFile()
{
    const std::string path = Files::DataFolder() + Format<Record>::file;
    const Files::Contents read = Files::ReadNewest(path, LargestSave);
    if (read.Missing())
        return {};
    if (read.Unreadable()) {
        // It may well be whole: what fails is the disk, the permission or something put in its place, which the next
        // start may find mended.
        Log::Warning("cannot read {}: {}; playing on without it, and leaving it for the next start", path,
                     read.Cause());
        unread = true;
        return {};
    }
    Log::Debug("loading {}", path);

    SaveDataBase<Record> data;
    if (read.tooLarge)
        Log::Warning("{} is damaged, being larger than any save ({} bytes); going on without it", path, LargestSave);
    else if (Decode(Json::parse(*read.bytes, nullptr, false), data) && HoldsRecord(data))
        return data;
    else
        Log::Warning("{} is damaged; going on without it", path);
    if (Format<Record>::writtenByGame)
        blocked = !SetAside(path);
    return {};
}

template <class Record>
void AbsSaveDataHandler<Record>::SaveToFile(const SaveDataBase<Record>& data)
{
    const std::string path = Files::DataFolder() + Format<Record>::file;
    blocked = blocked && !SetAside(path);
    if (!blocked && !unread)
        Files::WriteLater(path, Encode(data).dump());
}

template class AbsSaveDataHandler<PlayerSaveData>;
template class AbsSaveDataHandler<PuzzleSaveData>;
template class AbsSaveDataHandler<TamuUnitSaveData>;

}
