#pragma once

#include "bake/Diagnostics.h"
#include "bake/Files.h"
#include "bake/Json.h"

#include <yaml-cpp/yaml.h>

namespace confetti::bake {

/// A YAML file whose top level is a map of sections: `nodes`, `units`, `sounds` and so on.
class YamlFile {
public:
    /// Reports bad syntax and keys written twice. A file that cannot be read has no sections.
    void Load(const SourceFile& file, Diagnostics& diagnostics);

    /// A section, which tests false if the file has none. Asking for it marks it as understood.
    YAML::Node Section(const std::string& name);
    /// Reports the sections that no stage asked for.
    void CheckAllRead(Diagnostics& diagnostics) const;

    /// Where a node of this file stands. For a map's entry, pass its key.
    Place At(const YAML::Node& node) const;

    SourceFile source;

private:
    YAML::Node root;
    std::set<std::string> read;
};

/// Unquoted numbers, `true` and `false` get their types; every other scalar, and every key, is a string.
Json ToJson(const YAML::Node& node);

}
