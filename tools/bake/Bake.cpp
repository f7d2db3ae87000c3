/*
 * Bakes the content below the roots into the output folder. The constructor lists the sources and
 * opens the cache and the output; Run loads the YAML files and then calls the stages in order,
 * handing each this object, through which they share their data. Errors gather in the diagnostics
 * and are printed after the last stage.
 */
#include "bake/Bake.h"

#include "bake/Parallel.h"
#include "bake/drawing/ReadDrawings.h"
#include "bake/drawing/WriteGallery.h"
#include "bake/fonts/Fonts.h"
#include "bake/tables/TableStage.h"

#include <cstdlib>
#include <filesystem>

namespace confetti::bake {

namespace {

constexpr std::uintmax_t CacheBytes = 1'000'000'000;

std::string CacheFolder(const std::string& outputFolder)
{
    const std::string local = outputFolder + "/../bake-cache";
    const char* shared = std::getenv("CONFETTI_BAKE_CACHE");
    if (!shared || !*shared)
        return local;
    // A link keeps the shared cache in use for later runs without the variable, such as a preview.
    std::error_code exists;
    std::filesystem::create_directories(shared);
    // The path is normalised because the output folder may not exist yet:
    // "build/res/../bake-cache" becomes "build/bake-cache". If something already has that name,
    // the link is not made and what is there stays.
    std::filesystem::create_directory_symlink(std::filesystem::absolute(shared),
                                              std::filesystem::path(local).lexically_normal(), exists);
    return shared;
}

}

Bake::Bake(const std::vector<std::string>& roots, const std::string& outputFolder)
    : sources(ListSources(roots)), cache(CacheFolder(outputFolder)), output(outputFolder)
{
}

bool Bake::Run()
{
    LoadYamlFiles();
    WriteFonts(*this);
    ReadDrawings(*this);
    BakeTables(*this, BakeSounds(*this));
    WriteGallery(*this);

    // Only after the last stage is it known what has been read.
    for (const YamlFile& file : yamlFiles)
        file.CheckAllRead(diagnostics);
    for (const std::string& line : diagnostics.Lines())
        fmt::print(stderr, "{}\n", line);
    if (diagnostics.Failed())
        return false;
    // Reached only without errors: after a failed run, files that it never got to write would look
    // stale.
    output.RemoveStale();
    cache.Trim(CacheBytes);
    return true;
}

void Bake::LoadYamlFiles()
{
    std::vector<const SourceFile*> files;
    for (const SourceFile& source : sources) {
        if (source.extension == ".yaml")
            files.push_back(&source);
        else if (source.extension == ".yml")
            diagnostics.Error({source.file}, "YAML files end in .yaml");
    }
    // Sized beforehand, so that each task fills an element of its own and none moves while the
    // threads work.
    yamlFiles.resize(files.size());
    ParallelFor(files.size(), [&](size_t i) { yamlFiles[i].Load(*files[i], diagnostics); });
}

}
