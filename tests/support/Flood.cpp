/*
 * Makes the feeds, icons and cache folders that load the promotion pages far beyond ordinary use.
 * Serve and WriteOlderCache number the icons from 0 under the same host and folder, so the
 * addresses in an older cache match those of a served feed.
 */
#include "support/Flood.h"

#include "platform/ImageFiles.h"
#include "services/promotion/CPDetail.h"
#include "services/promotion/CPStartPage.h"
#include "services/promotion/Feeds.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace confetti::Flood {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is closed by the end of the statement and can be read
    // at once.
    std::ofstream(path, std::ios::binary) << bytes;
}

/// The same text, over and over, with commas between.
std::string Repeated(std::string_view entry, std::size_t times)
{
    std::string list;
    list.reserve(times * (entry.size() + 1));
    for (std::size_t i = 0; i < times; ++i)
        (list += i ? "," : "") += entry;
    return list;
}

/// The most that the web client takes.
constexpr std::size_t LargestWebAnswer = 32 << 20;

/// A game of no fields, and a list of indexes that each name it.
std::string IndexesOfOneGame(std::size_t indexes)
{
    return fmt::format(R"({{"games": [{{}}], "reclist": [{}], "list": [0]}})", Repeated("0", indexes));
}

/// A feed as large as may be, of one game that both pages take as often as they can show it, whose base address
/// fills the rest.
std::string BaseAddressThatFillsAFeed()
{
    // The closing quote of the address opens the rest, so the filler lands inside the address and
    // the whole comes to exactly LargestAnswer bytes.
    const std::string start = R"({"baseUrl": "https://)",
                      rest = fmt::format(R"(/", "rec": {{"icon": "a"}}, "games": [{{"icon": "a"}}], "reclist": [{}], )"
                                         R"("list": [{}]}})",
                                         Repeated("0", CPStartPage::MostApps), Repeated("0", CPDetail::MostApps));
    return start + std::string(Feeds::LargestAnswer - start.size() - rest.size(), 'x') + rest;
}

// Two million indexes take about 4 MB and twelve million about 24 MB, both under the 32 MiB that
// the web client takes.
constexpr HugeAnswer Answers[] = {
    {"EmptyGamesOf32MiB",
     [] {
         // An empty game and its comma take 3 bytes, and the 64 set aside hold the text around the
         // list.
         return fmt::format(R"({{"games": [{}], "reclist": [0], "list": [0]}})",
                            Repeated("{}", (LargestWebAnswer - 64) / 3));
     },
     false},
    {"TwelveMillionIndexes", [] { return IndexesOfOneGame(12'000'000); }, false},
    {"TwoMillionIndexes", [] { return IndexesOfOneGame(2'000'000); }, true},
    {"BaseAddressThatFillsAFeed", BaseAddressThatFillsAFeed, false},
};

}

std::span<const HugeAnswer> HugeAnswers()
{
    return Answers;
}

std::string Png(int side)
{
    // Four bytes a pixel, all 0xc0: a side of 4096 needs 4 * 4096 * 4096 bytes, or 64 MiB, before
    // encoding.
    return MakeImageDecoder()->EncodePng({side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side, 0xc0)});
}

std::string Icon(const std::string& host, const std::string& folder, int number)
{
    return fmt::format("{}/{}/{}", host, folder, number);
}

void Serve(LoopbackServer& server, const std::string& folder, int apps, const std::string& png)
{
    std::string games, indexes;
    for (int i = 0; i < apps; ++i) {
        server.Serve(fmt::format("/{}/{}", folder, i), {png});
        // The icon is just a number, which baseUrl completes to the address that Icon gives.
        games += fmt::format(R"({}{{"icon": "{}", "link": "https://store/{}"}})", i ? "," : "", i, i);
        indexes += fmt::format("{}{}", i ? "," : "", i);
    }
    const std::string base = fmt::format("{}/{}/", server.Host(), folder);
    // The single places name icons 0 to 3, which are served if there are at least 4 apps.
    server.Serve("/cpv2/config", {fmt::format(R"({{"baseUrl": "{}", "rec": {{"icon": "0"}}, "hoticon": "1",
                                                "newGame": {{"icon": "2"}}, "feature": {{"icon": "3"}},
                                                "games": [{}], "reclist": [{}], "list": [{}]}})",
                                              base, games, indexes, indexes)});
    server.Serve("/loadingcp/config", {fmt::format(R"({{"baseUrl": "{}", "games": [{}]}})", base, games)});
}

void WriteOlderCache(const std::string& dataFolder, const std::string& host, const std::string& folder, int icons,
                     const std::string& png)
{
    std::string index;
    for (int i = 0; i < icons; ++i) {
        // The name is the number as 40 hexadecimal digits, so 10 becomes 39 zeros and an a.
        const std::string name = fmt::format("{:040x}", i), address = Icon(host, folder, i);
        // Each length is one byte, so an address has to stay within 255 bytes.
        index += static_cast<char>(name.size()) + name + static_cast<char>(address.size()) + address;
        WriteFile(dataFolder + "/promos/icons/" + name, png);
    }
    WriteFile(dataFolder + "/promos/data.dat", index);
}

}
