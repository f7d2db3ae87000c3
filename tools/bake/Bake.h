#pragma once

#include "bake/Cache.h"
#include "bake/Diagnostics.h"
#include "bake/Files.h"
#include "bake/Output.h"
#include "bake/YamlFile.h"
#include "bake/drawing/Drawing.h"
#include "bake/tables/Staging.h"

namespace confetti::bake {

/// One run from content to resources: what the stages read, share and write.
class Bake {
public:
    /// The cache is kept in $CONFETTI_BAKE_CACHE, or else beside the output folder.
    Bake(const std::vector<std::string>& roots, const std::string& outputFolder);

    /// Runs every stage and prints the errors. False if there were any.
    bool Run();

    const std::vector<SourceFile> sources;
    std::vector<YamlFile> yamlFiles;
    Gallery gallery;
    std::vector<Staging> stagings;
    Diagnostics diagnostics;
    Cache cache;
    Output output;

private:
    void LoadYamlFiles();
};

}
