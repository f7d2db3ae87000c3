/*
 * Stands between the game and rename, to fail chosen renames on purpose and to copy the saves
 * after those that succeed. The wrapper reads its settings from globals, and each of the two
 * features is off while its name or folder is empty. SaveMomentsIn later turns the numbered copies
 * into script lines that check them one by one.
 */
#include "SaveMoments.h"

#include "engine/core/Data.h"
#include "engine/core/Files.h"

#include <cerrno>
#include <filesystem>
#include <set>

namespace confetti::playtest {
namespace {

namespace fs = std::filesystem;

fs::path momentsFolder;
std::string flakyName;
std::set<std::string> triedContents;

/// Whether this rename onto a save is its first try, which the flaky disk fails.
bool FailsFirstTry(const char* from, const fs::path& to)
{
    if (flakyName.empty() || to.filename() != flakyName)
        return false;
    // The bytes decide, not the number of calls: new content is inserted and fails, while a retry
    // with the same content finds it there and goes through.
    return triedContents.insert(Files::Read(from).value_or("")).second;
}

void KeepMoment(const fs::path& replaced)
{
    const std::set<fs::path> saves = {"Player.dat", "Puzzle.dat"};
    if (momentsFolder.empty() || !saves.contains(replaced.filename()))
        return;
    // The count of entries is the next name: with 0, 1 and 2 there, it is 3. Any other entry in
    // the folder would leave a gap in the numbers, and SaveMomentsIn stops at the first gap.
    const fs::path moment = momentsFolder / std::to_string(std::distance(fs::directory_iterator(momentsFolder), {}));
    fs::create_directory(moment);
    for (const fs::path& save : saves)
        if (fs::exists(replaced.parent_path() / save))
            fs::copy_file(replaced.parent_path() / save, moment / save);
}

}

void KeepSaveMomentsIn(const std::string& folder)
{
    momentsFolder = folder;
}

void FailFirstWritesOf(const std::string& name)
{
    flakyName = name;
}

std::vector<SaveMoment> SaveMomentsIn(const std::string& folder)
{
    std::vector<SaveMoment> moments;
    // Lives across the moments, so that a key seen in one is expected in every later one, even if
    // that save has lost it.
    std::set<int> keys;
    for (std::string moment; fs::exists(moment = fmt::format("{}/{}", folder, moments.size()));) {
        const Data saved = Data::Parse(Files::Read(moment + "/Puzzle.dat").value_or(""));
        for (const Data& entry : saved["Datas"][0]["puzzles"].Items())
            if (entry["v"].String() == "1")
                keys.insert(entry["e"].Int());

        std::vector<Line> check = {{moment, 1, "until panel UIInit"}, {moment, 2, "expect pieces"}};
        for (const int key : keys)
            check.push_back({moment, 3, fmt::format("expect key {}", key)});
        moments.push_back({moment, std::move(check)});
    }
    return moments;
}

}

// The linker sends the game's own calls of rename here, so that the game needs no hook for this.
extern "C" int __real_rename(const char* from, const char* to);
extern "C" int __wrap_rename(const char* from, const char* to)
{
    if (confetti::playtest::FailsFirstTry(from, to)) {
        errno = EIO;
        return -1;
    }
    const int result = __real_rename(from, to);
    // Only now is the new save in place, so the copy holds it beside the other save as it stands.
    if (result == 0)
        confetti::playtest::KeepMoment(to);
    return result;
}
