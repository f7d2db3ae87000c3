#include "engine/system/Preferences.h"

#include "engine/core/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"

#include <nlohmann/json.hpp>

namespace confetti::Preferences {
namespace {

struct Store {
    Store()
    {
        for (const auto& [key, value] : Data::Parse(Files::Read(path).value_or("")).Members())
            if (value.IsNumber())
                values[key] = value.Int();
    }

    std::string path = Files::DataFolder() + "/preferences.json";
    std::map<std::string, int> values;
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
    Files::WriteLater(store.path, nlohmann::json(store.values).dump());
}

}
