/*
 * Writes files below the output folder and remembers their names, so that RemoveStale can delete
 * whatever else is there. The constructor therefore refuses a folder that holds files but not the
 * bake's mark.
 */
#include "bake/Output.h"

#include "bake/Files.h"

#include <filesystem>

namespace confetti::bake {

namespace fs = std::filesystem;

Output::Output(std::string folder) : folder(std::move(folder))
{
    const std::string mark = ".baked";
    const fs::path root = this->folder;
    if (fs::exists(root) && !fs::is_empty(root) && !fs::exists(root / mark))
        throw std::runtime_error(this->folder + " holds files that the bake did not write");
    // Written like any other file, so that its name is remembered and RemoveStale keeps it.
    Write(mark, "");
}

void Output::Write(const std::string& name, std::string_view bytes)
{
    {
        std::lock_guard lock(mutex);
        written.insert(name);
    }
    const std::string file = folder + '/' + name;
    // An unchanged file is left alone and keeps its modification time.
    if (ReadFile(file) != bytes)
        WriteFile(file, bytes);
}

bool Output::Has(const std::string& name) const
{
    std::lock_guard lock(mutex);
    return written.contains(name);
}

void Output::RemoveStale() const
{
    // Listed in full first, so that removing files does not disturb the walk.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(folder), {});
    // Backwards, so that a folder comes after its files.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->is_directory() ? fs::is_empty(*entry) : !Has(entry->path().lexically_relative(folder)))
            fs::remove(*entry);
    }
}

}
