#pragma once

#include "engine/core/Data.h"
#include "engine/core/Engine.h"

#include <map>

namespace confetti {

/// The baked content, by resource path: relative, with slashes, without an extension.
class Resources {
public:
    /// The T at that path, or null. It is loaded once, by `static std::shared_ptr<const T> T::Load(path)`.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path)
    {
        auto& loaded = Engine::System<Cache<T>>().loaded;
        if (const auto found = loaded.find(path); found != loaded.end())
            return found->second;
        return loaded[path] = T::Load(path);
    }

    /// These take a file's name with its extension.
    static std::string FilePath(std::string_view file);
    static std::optional<std::string> ReadBytes(std::string_view file);
    /// Absent when the file is missing or is not JSON.
    static Data ReadData(std::string_view file);

private:
    template <class T>
    struct Cache {
        std::map<std::string, std::shared_ptr<const T>> loaded;
    };
};

}
