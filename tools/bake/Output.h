#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace confetti::bake {

/// The folder of resources. It ends up holding exactly what was written to it in this run.
class Output {
public:
    /// Throws if the folder holds files and is not one that the bake made, as it would be emptied.
    explicit Output(std::string folder);

    /// Writes `name` ("binconfigdata/unit.json") unless it already has these bytes. Any thread may call it.
    void Write(const std::string& name, std::string_view bytes);
    /// Whether this run has written `name`.
    bool Has(const std::string& name) const;
    /// Deletes what earlier runs left.
    void RemoveStale() const;

private:
    std::string folder;
    mutable std::mutex mutex;
    std::set<std::string> written;
};

}
