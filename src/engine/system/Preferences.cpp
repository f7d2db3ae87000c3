#include "engine/system/Preferences.h"

#include "engine/core/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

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

    std::string path = Files::DataFolder() + "/preferences.json";
    std::map<std::string, int> values;
    bool unread = false;
};

}

int GetInt(const std::string& key, int fallback)
{
    const auto& values = Engine::System<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void SetInt(const std::string& key, int value)
{
    Store& store = Engine::System<Store>();
    store.values[key] = value;
    if (!store.unread)
        Files::WriteLater(store.path, nlohmann::json(store.values).dump());
}

}
