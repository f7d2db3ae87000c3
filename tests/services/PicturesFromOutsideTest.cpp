#include "engine/core/Files.h"
#include "platform/ImageFiles.h"
#include "platform/ImageLibraries.h"
#include "services/PromotionTest.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/Feeds.h"

#include <filesystem>

namespace confetti {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Bytes16(std::size_t value)
{
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

/// A JPEG file's segment: its marker, its length and what it holds.
std::string Segment(int marker, const std::string& body)
{
    return "\xff"s + static_cast<char>(marker) + Bytes16(body.size() + 2) + body;
}

/// A baseline frame of one grey channel.
std::string Frame(int width, int height)
{
    return Segment(0xc0, "\x08"s + Bytes16(height) + Bytes16(width) + "\x01\x01\x11\x00"s);
}

/// A table of ones, and codes of a single bit for "no change" and "the block ends": each block of a flat grey picture
/// is then two bits.
const std::string Tables = Segment(0xdb, "\0"s + std::string(64, '\1')) +
                           Segment(0xc4, "\x00\x01"s + std::string(15, '\0') + "\0"s) +
                           Segment(0xc4, "\x10\x01"s + std::string(15, '\0') + "\0"s);

/// The rest of a flat grey picture of that size, after its frame.
std::string Scan(int width, int height)
{
    const std::size_t bits = std::size_t{2} * ((width + 7) / 8) * ((height + 7) / 8);
    std::string data((bits + 7) / 8, '\0');
    if (bits % 8)
        data.back() = static_cast<char>((1 << (8 - bits % 8)) - 1);
    return Segment(0xda, "\x01\x01\x00\x00\x3f\x00"s) + data + "\xff\xd9"s;
}

std::string Jpeg(int width, int height, const std::string& before = "")
{
    return "\xff\xd8"s + before + Tables + Frame(width, height) + Scan(width, height);
}

constexpr int LyingSide = 16000;

/// A file whose real frame of 16000 px a side comes right after a marker that has no length. Read as if it had one,
/// the marker's length is the frame's own marker, which leads into a later segment and a frame of 100 px there.
std::string LyingJpeg(int lengthless)
{
    std::string jpeg = "\xff\xd8\xff"s + static_cast<char>(lengthless) + Frame(LyingSide, LyingSide) + Tables;
    const std::size_t landing = 4 + 0xffc0;
    jpeg += Segment(0xef, std::string(landing - jpeg.size() - 4, '\0') + Frame(100, 100));
    return jpeg + Segment(0xda, "\x01\x01\x00\x00\x3f\x00"s) + std::string(1000, '\0');
}

/// A photograph as a camera leaves it, with some 70 KB of what the camera knows before its frame.
std::string CameraJpeg()
{
    return Jpeg(200, 150, Segment(0xe1, "Exif\0\0"s + std::string(65000, 'e')) + Segment(0xe1, std::string(5000, 'x')));
}

class PicturesFromOutside : public PromotionTest {
protected:
    void SetUp() override
    {
        PromotionTest::SetUp();
        Engine::Provide(MakeImageDecoder());
    }

    static const ImageDecoder& Decoder() { return *Engine::Find<ImageDecoder>(); }

    /// The size at which the platform reads a file, before the picture is made smaller; none when it is refused.
    static ImageHeader Made(std::string_view file)
    {
        const OutsidePixels read = ReadOutsideImage(file, Feeds::LargestPictureSide);
        return read.pixels ? ImageHeader{read.pixels->width, read.pixels->height} : ImageHeader{0, 0};
    }

    std::size_t Asked(const std::string& path) const
    {
        return std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path);
    }
};

TEST_F(PicturesFromOutside, AJpegIsDecodedAtTheSizeItsDecoderFindsAndALargeOneStraightToNearlyTheSizeWanted)
{
    const struct {
        int width, height;
        ImageHeader made;
    } cases[] = {{200, 150, {200, 150}}, {2560, 1920, {320, 240}}, {4000, 3000, {500, 375}}};
    for (const auto& [width, height, made] : cases) {
        const OutsidePixels decoded = Decoder().DecodeWithin(Jpeg(width, height), Feeds::LargestPictureSide, {});
        EXPECT_EQ(decoded.frame, (ImageHeader{width, height}));
        EXPECT_EQ(Made(Jpeg(width, height)), made) << width;
        ASSERT_TRUE(decoded.pixels) << width;
        EXPECT_EQ((ImageHeader{decoded.pixels->width, decoded.pixels->height}),
                  (ImageHeader{width, height}.Within(Feeds::LargestPictureSide)));
        EXPECT_EQ(std::vector(decoded.pixels->At(7, 7), decoded.pixels->At(8, 7)),
                  (std::vector<std::uint8_t>{128, 128, 128, 255}));
    }

    // One that the library gives up on halfway, here for want of its table, gives no picture.
    const OutsidePixels damaged = Decoder().DecodeWithin("\xff\xd8"s + Frame(200, 150) + Scan(200, 150), 320, {});
    EXPECT_EQ(damaged.frame, (ImageHeader{200, 150}));
    EXPECT_FALSE(damaged.pixels);
}

TEST_F(PicturesFromOutside, AJpegThatLiesAboutItsSizeIsRefusedBeforeAnyOfItIsDecoded)
{
    for (const int lengthless : {0xd0, 0xd7, 0x01}) {
        const std::string jpeg = LyingJpeg(lengthless);
        EXPECT_EQ(ImageHeader::Read(jpeg), (ImageHeader{100, 100})) << "the first look is misled";
        const OutsidePixels decoded = Decoder().DecodeWithin(jpeg, Feeds::LargestPictureSide, {});
        EXPECT_EQ(decoded.frame, (ImageHeader{LyingSide, LyingSide})) << lengthless;
        EXPECT_EQ(Made(jpeg), (ImageHeader{0, 0})) << lengthless;
        EXPECT_FALSE(decoded.pixels) << lengthless;
    }

    // As an icon it is refused for what it is, and nothing of it is kept.
    RunToTitle();
    server.Serve("/lying", {LyingJpeg(0xd0)});
    const CPManager::IconItem& icon = CPManager::Instance().AppendIcon(server.Host() + "/lying");
    ASSERT_TRUE(StepUntil([this] { return !warnings.empty(); }));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("too large a picture, 16000 by 16000")));
    Step();
    EXPECT_FALSE(icon.HasArrived());
    EXPECT_EQ(LocalFileManager::Instance().Get(server.Host() + "/lying").State(),
              LocalFileManager::IconState::NOT_START);
    Files::Settle();
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path + "/promos/data.dat"));
}

TEST_F(PicturesFromOutside, ACameraJpegWithMuchBeforeItsFrameIsKeptAndNotFetchedAgain)
{
    const std::string jpeg = CameraJpeg();
    ASSERT_FALSE(ImageHeader::Read(jpeg.substr(0, 64 << 10))) << "its frame lies past what a start looks at";
    server.Serve("/camera", {jpeg});
    const std::string address = server.Host() + "/camera";
    const auto arrives = [&address] {
        const CPManager::IconItem& icon = CPManager::Instance().AppendIcon(address);
        return StepUntil([&icon] { return icon.HasArrived(); });
    };
    KeepIcons();
    RunToTitle();
    ASSERT_TRUE(arrives());

    SettleCache();
    SetUp();
    KeepIcons();
    RunToTitle();
    ASSERT_TRUE(arrives());
    EXPECT_EQ(Asked("/camera"), 1u);
    EXPECT_THAT(warnings, IsEmpty());
}

}
}
