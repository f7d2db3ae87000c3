#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace confetti::bake {

/// A digest of the bytes, as 40 hex digits.
std::string Hash(std::string_view bytes);

/// A digest of the sources in a stage's folder (tools/bake/<stage>), taken when the bake was built.
std::string_view StageVersion(std::string_view stage);

/// Keeps the results of slow work under a digest of all that went into it. Several bakes may share one at a time.
class Cache {
public:
    explicit Cache(std::string folder) : folder(std::move(folder)) {}

    /// The key of what a stage ("sound") makes of these inputs. It changes with the stage's own code too.
    static std::string Key(std::string_view stage, std::string_view inputs);

    /// An entry, or only its first `limit` bytes.
    std::optional<std::string> Load(const std::string& key, size_t limit = std::string::npos) const;
    void Store(const std::string& key, std::string_view bytes) const;
    /// The entry, made and stored first if it is missing. An empty result means failure and is not kept.
    std::string Get(const std::string& key, const std::function<std::string()>& make) const;

    /// Drops the entries that were used longest ago until the rest fit. It looks at most once in ten minutes.
    void Trim(std::uintmax_t bytes) const;

private:
    std::string folder;
};

}
