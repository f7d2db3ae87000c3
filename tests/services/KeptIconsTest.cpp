#include "platform/ImageFiles.h"
#include "services/PromotionTest.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/Feeds.h"
#include "support/CostlyPictures.h"
#include "support/Flood.h"
#include <FaultyDisk.h>

#include <openssl/sha.h>

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace confetti {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A grey square as another program may write it, whose image data goes on for `past` bytes after its last row.
std::string GreyPng(int side, std::size_t past = 0)
{
    return CostlyPictures::Png{
        .width = side, .height = side, .kind = 6, .sample = {0x80, 0x80, 0x80, 0x80}, .runsOn = past}
        .File();
}

/// The name of an icon's file in the cache.
std::string FileName(const std::string& address)
{
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
    SHA1(reinterpret_cast<const unsigned char*>(address.data()), address.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

class KeptIcons : public PromotionTest {
protected:
    void SetUp() override
    {
        PromotionTest::SetUp();
        Engine::Provide(MakeImageDecoder());
    }

    /// A new start of the game, with a host for the pages that show kept icons, which has read the cache.
    void Start()
    {
        SetUp();
        KeepIcons();
        Step();
    }

    static const ImageDecoder& Decoder() { return *Engine::Find<ImageDecoder>(); }

    std::string Address(const std::string& path) const { return server.Host() + path; }

    std::size_t Asked(const std::string& path) const
    {
        return std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path);
    }

    /// Shows the icon until it arrives or is refused, and then lets go of it. Whether it arrived.
    bool Show(const std::string& path)
    {
        SpritePtr shown;
        CPManager::Instance().AppendIcon(Address(path)).WhenReady(&engine, [&shown](SpritePtr icon) {
            shown = std::move(icon);
        });
        const auto refused = [this, &path] {
            return std::ranges::any_of(warnings, [&](const std::string& warning) {
                return warning.starts_with("could not download file " + Address(path));
            });
        };
        EXPECT_TRUE(StepUntil([&] { return shown || refused(); })) << path;
        return shown != nullptr;
    }

    std::optional<std::string> KeptFile(const std::string& path) const
    {
        return ReadSave(std::string(LocalFileManager::CACHE_DIR) + FileName(Address(path)));
    }
};

TEST_F(KeptIcons, AnIconIsKeptAsAFileThatTheGameMadeOfItsPixelsWhateverItCameAs)
{
    const struct {
        const char* path;
        std::string file;
        /// Null for a file that is refused, and so never kept.
        const char* refusal;
        std::uint8_t alpha = 0x80;
    } cases[] = {
        {"/plain", GreyPng(Feeds::LargestPictureSide), nullptr},
        // A photo as a camera writes it, every channel at full resolution in scans that a decoder holds whole until
        // the last: over a tenth of a second and 70 MB to decode at every start, were it kept as it came.
        {"/photo", CostlyPictures::ColourJpeg(4000, 3000, 0x80), nullptr, 0xff},
        // Small, and its header and size look like those of any icon, but it takes 32 MB of inflating.
        {"/runs-on", GreyPng(Feeds::LargestPictureSide, 32 << 20), "a picture whose data runs on past its last row"},
    };
    for (const auto& [path, file, refusal, alpha] : cases) {
        SCOPED_TRACE(path);
        server.Serve(path, {file});
        Start();
        if (refusal) {
            EXPECT_FALSE(Show(path));
            EXPECT_THAT(warnings, Contains(fmt::format("could not download file {} : {}", Address(path), refusal)));
            SettleCache();
            EXPECT_FALSE(KeptFile(path));
            continue;
        }
        ASSERT_TRUE(Show(path));
        SettleCache();
        const std::string kept = KeptFile(path).value();
        EXPECT_FALSE(kept == file) << "kept as it came";
        const std::optional<Pixels> decoded = Decoder().Decode(kept);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(std::vector(decoded->At(9, 9), decoded->At(10, 9)),
                  (std::vector<std::uint8_t>{0x80, 0x80, 0x80, alpha}));
        EXPECT_TRUE(Decoder().EncodePng(*decoded) == kept) << "only the game's own file is that of its pixels";

        // The next start shows it from that file.
        Start();
        EXPECT_TRUE(Show(path));
        EXPECT_EQ(Asked(path), 1u);
        EXPECT_THAT(warnings, testing::IsEmpty());
    }
}

TEST_F(KeptIcons, AnIconThatTheDiskRefusesIsFetchedOnceAndHeldForTheRunWithOneWarning)
{
    server.Serve("/kept", {Flood::Png(64)});
    server.Serve("/refused", {Flood::Png(80)});
    Start();
    ASSERT_TRUE(Show("/kept"));
    SettleCache();

    // As on a full disk: the icon's file and the index, which the other icon's showing changes, are not taken.
    FaultyDisk::FailWrites(FileName(Address("/refused")), ENOSPC);
    FaultyDisk::FailWrites("data.dat", ENOSPC);
    for (int show = 0; show < 5; ++show) {
        ASSERT_TRUE(Show("/refused"));
        ASSERT_TRUE(Show("/kept"));
    }
    SettleCache();
    FaultyDisk::Mend();
    EXPECT_EQ(Asked("/refused"), 1u);
    EXPECT_EQ(Asked("/kept"), 1u);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(FileName(Address("/refused")))));
    EXPECT_FALSE(KeptFile("/refused"));
    EXPECT_THAT(ReadSave(LocalFileManager::FILE).value(), Not(HasSubstr(Address("/refused"))));

    // Once the disk takes files again, the index names what it has, and the icon held is fetched at the next start.
    ASSERT_TRUE(Show("/kept"));
    SettleCache();
    Start();
    ASSERT_TRUE(Show("/kept"));
    ASSERT_TRUE(Show("/refused"));
    EXPECT_EQ(Asked("/kept"), 1u);
    EXPECT_EQ(Asked("/refused"), 2u);
}

TEST_F(KeptIcons, AStartWithoutAHostForThePagesThatShowThemRemovesTheFolder)
{
    server.Serve("/icon", {Flood::Png(64)});
    const struct {
        const char* name;
        std::string Settings::*host;
        bool kept;
    } cases[] = {{"crossPromotionHost", &Settings::crossPromotionHost, true},
                 {"loadingPromotionHost", &Settings::loadingPromotionHost, true},
                 {"moreAppsHost", &Settings::moreAppsHost, false},
                 {"promoIconHost", &Settings::promoIconHost, false},
                 {"no host", nullptr, false}};
    const std::string folder = dataFolder.path + "/" + LocalFileManager::FOLDER;
    for (const auto& [name, host, kept] : cases) {
        SCOPED_TRACE(name);
        Start();
        ASSERT_TRUE(Show("/icon"));
        SettleCache();
        ASSERT_TRUE(std::filesystem::exists(folder));

        SetUp();
        if (host)
            EditSettings().*host = LoopbackServer().Host();
        Step();
        SettleCache();
        EXPECT_EQ(std::filesystem::exists(folder), kept);
    }
}

}
}
