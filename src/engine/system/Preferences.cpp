#include "engine/system/Preferences.h"

#include "engine/core/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace confetti::Preferences {
namespace {

/// A handful of numbers take a few hundred bytes; a larger file is no store of this game's, and is written over.
constexpr std::size_t LargestFile = 1 << 20;

struct Store {
    Store()
    {
        const Files::Contents read = Files::ReadNewest(path, LargestFile);
        // What cannot be read now may be read at the next start, so it is not written over with less.
        if (read.Unreadable())
            Log::Warning("cannot read {}: {}; going on without it, and leaving it for the next start", path,
                         read.Cause());
        if (read.tooLarge)
            Log::Warning("{} is larger than {} bytes, which no preferences take; going on without it", path,
                         LargestFile);
        unread = read.Unreadable();
        for (const auto& [key, value] : Data::Parse(read.bytes.value_or("")).Members())
            if (value.IsNumber())
                values[key] = value.Int();
    }

    /// What is written, within what is read: a file of other names may grow with the game's own, and its numbers be
    /// written longer than they were read (1e9), so that then only the names that the game has asked of it stay.
    std::string Encode() const
    {
        std::string bytes = nlohmann::json(values).dump();
        if (bytes.size() <= LargestFile)
            return bytes;
        nlohmann::json own = nlohmann::json::object();
        for (const std::string& key : asked)
            if (const auto found = values.find(key); found != values.end())
                own[key] = found->second;
        if (!said)
            Log::Warning("{} would be larger than {} bytes, and keeps only the {} names that the game uses", path,
                         LargestFile, own.size());
        said = true;
        return own.dump();
    }

    std::string path = Files::DataFolder() + "/preferences.json";
    std::map<std::string, int> values;
    std::set<std::string> asked;
    bool unread = false;
    mutable bool said = false;
};

}

int GetInt(const std::string& key, int fallback)
{
    Store& store = Engine::System<Store>();
    store.asked.insert(key);
    const auto found = store.values.find(key);
    return found == store.values.end() ? fallback : found->second;
}

void SetInt(const std::string& key, int value)
{
    Store& store = Engine::System<Store>();
    store.values[key] = value;
    store.asked.insert(key);
    if (!store.unread)
        Files::WriteLater(store.path, store.Encode());
}

}
