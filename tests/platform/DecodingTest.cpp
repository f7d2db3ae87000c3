#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/OutsidePicture.h"
#include "platform/ImageFiles.h"
#include "platform/SdlImages.h"
#include "support/CostlyPictures.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Patience.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace confetti {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int IconSide = 320;

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A 1 px grey PNG whose image data inflates that far past its one row.
std::string PngRunningOn(std::size_t bytes)
{
    return CostlyPictures::Png{.runsOn = bytes}.File();
}

TEST(Decoding, AFileThatAsksForMoreWorkOrMemoryThanARealPictureIsRefusedQuickly)
{
    // Each refused file took seconds or more than the bound is sized for, and decoded without a fault.
    constexpr double QuickMs = 3000;
    const struct {
        const char* what;
        std::string file;
        const char* refusal;
    } cases[] = {
        {"a progressive JPEG of a few scans", CostlyPictures::ProgressiveJpeg(4096, 10), nullptr},
        {"one of thousands", CostlyPictures::ProgressiveJpeg(4096, 3000), "a picture of more than 64 scans"},
        {"a PNG whose data ends with its row", PngRunningOn(0), nullptr},
        {"one whose data inflates far past it", PngRunningOn(std::size_t{256} << 20),
         "a picture whose data runs on past its last row"},
        {"an honest progressive photo of 12 megapixels in full colour", CostlyPictures::ColourJpeg(4000, 3000, 0x80),
         nullptr},
        {"one at the largest side believed", CostlyPictures::ColourJpeg(4096, 4096, 0x80), nullptr},
        {"a progressive JPEG of four inks, at half the bound", CostlyPictures::ProgressiveJpeg(2048, 2, 4), nullptr},
        {"one at the largest side, whose four inks take a third more than the largest picture in colour",
         CostlyPictures::ProgressiveJpeg(4096, 2, 4), "a picture that takes more than 100 MB to decode"},
    };
    const auto decoder = MakeImageDecoder();
    for (const auto& [what, file, refusal] : cases) {
        const auto start = std::chrono::steady_clock::now();
        const OutsidePixels decoded = decoder->DecodeWithin(file, IconSide, {});
        const double tookMs = MillisecondsSince(start);
        std::printf("%s, %zu bytes: %.1f ms\n", what, file.size(), tookMs);
        if (!refusal) {
            EXPECT_TRUE(decoded.pixels) << what;
            EXPECT_THAT(decoded.refusal, IsEmpty()) << what;
            continue;
        }
        EXPECT_FALSE(decoded.pixels) << what;
        EXPECT_EQ(decoded.refusal, refusal) << what;
        if (!Sanitized) {
            EXPECT_LT(tookMs, QuickMs) << what;
        }
    }
}

TEST(Decoding, PngsOfEveryKindGiveTheColoursThatTheyHold)
{
    using Rgba = std::array<int, 4>;
    const struct {
        const char* what;
        CostlyPictures::Png png;
        Rgba rgba;
    } cases[] = {
        {"grey", {.sample = {0x40}}, {64, 64, 64, 255}},
        {"grey of 16 bits", {.bitDepth = 16, .sample = {0x8080}}, {128, 128, 128, 255}},
        {"grey of 1 bit", {.bitDepth = 1, .sample = {1}}, {255, 255, 255, 255}},
        {"grey and alpha", {.kind = 4, .sample = {0x40, 0x80}}, {64, 64, 64, 128}},
        {"colour of 16 bits", {.bitDepth = 16, .kind = 2, .sample = {0x8080, 0x4040, 0xffff}}, {128, 64, 255, 255}},
        {"colour and alpha", {.kind = 6, .sample = {10, 20, 30, 40}}, {10, 20, 30, 40}},
        {"a palette with transparency",
         {.bitDepth = 4, .kind = 3, .sample = {1}, .palette = "\1\2\3\x50\x60\x70", .transparency = "\xff\x90"},
         {0x50, 0x60, 0x70, 0x90}},
        {"interlaced colour and alpha",
         {.width = 7, .height = 5, .kind = 6, .sample = {10, 20, 30, 40}, .interlaced = true},
         {10, 20, 30, 40}},
    };
    const auto decoder = MakeImageDecoder();
    for (const auto& [what, png, rgba] : cases) {
        const OutsidePixels decoded = decoder->DecodeWithin(png.File(), IconSide, {});
        ASSERT_TRUE(decoded.pixels) << what;
        ASSERT_EQ((ImageHeader{decoded.pixels->width, decoded.pixels->height}), (ImageHeader{png.width, png.height}));
        for (const auto& [x, y] : {std::pair{0, 0}, {png.width - 1, png.height - 1}, {png.width / 2, png.height / 2}}) {
            const std::uint8_t* pixel = decoded.pixels->At(x, y);
            EXPECT_EQ((Rgba{pixel[0], pixel[1], pixel[2], pixel[3]}), rgba) << what << " at " << x << ", " << y;
        }
    }
}

TEST(Decoding, AnAbandonedDecodeGivesUpBeforeItsNextScanOrRow)
{
    std::stop_source abandon;
    abandon.request_stop();
    const auto decoder = MakeImageDecoder();
    for (const std::string& file :
         {CostlyPictures::ProgressiveJpeg(512, 2), CostlyPictures::Png{.height = 64}.File()}) {
        const OutsidePixels decoded = decoder->DecodeWithin(file, IconSide, abandon.get_token());
        EXPECT_FALSE(decoded.pixels);
        EXPECT_EQ(decoded.refusal, "nobody waits for it any more");
        EXPECT_TRUE(decoder->DecodeWithin(file, IconSide, {}).pixels);
    }
}

TEST(Decoding, PicturesOnTwoThreadsAtOnceShareOnlyWhatTheLibraryGuards)
{
    // The library keeps one record of each pixel format for all its pictures of that format, made by the first thread
    // to need it and guarded by a lock of its own, which the thread checker cannot see. The checker lets the library's
    // side off only while it still knows where the library made that record, which a long run forgets; so this runs
    // in a process of its own that lets nothing off, where any read of it from the decoder's code is a race.
    const auto decode = [] {
        const auto decoder = MakeImageDecoder();
        const std::string file = CostlyPictures::Png{.kind = 6, .sample = {10, 20, 30, 40}}.File();
        // Only relaxed, so that nothing orders the two threads but what the library does.
        std::atomic<int> stage = 0;
        const auto waitFor = [&stage](int wanted) {
            for (const auto giveUp = std::chrono::steady_clock::now() + Patience;
                 stage.load(std::memory_order_relaxed) != wanted && std::chrono::steady_clock::now() < giveUp;)
                std::this_thread::yield();
        };
        // Another thread holds a picture of its own in the format that the file decodes to, as the game's do.
        std::thread other([&] {
            Pixels pixels{1, 1};
            const Surface held = SurfaceOf(pixels);
            stage.store(1, std::memory_order_relaxed);
            waitFor(2);
        });
        waitFor(1);
        const std::optional<Pixels> decoded = decoder->Decode(file);
        stage.store(2, std::memory_order_relaxed);
        other.join();
        const bool right = decoded && decoded->rgba == std::vector<std::uint8_t>{10, 20, 30, 40};
        std::exit(right ? 0 : 1);
    };
    const char* const checks = std::getenv("TSAN_OPTIONS");
    const std::string kept = checks ? checks : "";
    // The same checks, without the file of what they let off.
    setenv("TSAN_OPTIONS", "exitcode=66", 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(decode(), testing::ExitedWithCode(0), "");
    if (checks)
        setenv("TSAN_OPTIONS", kept.c_str(), 1);
    else
        unsetenv("TSAN_OPTIONS");
}

/// What the decoder below has done, which outlives it.
struct DecodesSeen {
    std::vector<std::string> Refusals() const
    {
        const std::scoped_lock lock(mutex);
        return refusals;
    }

    std::atomic<int> begun = 0, encoded = 0;
    /// Whether a decode gives up once it is abandoned, or goes on to its end as one would that was done just then.
    std::atomic<bool> givesUp = true;
    mutable std::mutex mutex;
    std::vector<std::string> refusals;
};

/// The real decoder, which begins each decode only once it is abandoned, so that whatever a test does while a decode
/// is in flight is done before the decode ends.
class AbandonedDecoder final : public ImageDecoder {
public:
    explicit AbandonedDecoder(std::shared_ptr<DecodesSeen> seen) : seen(std::move(seen)) {}

    std::optional<Pixels> Decode(std::string_view bytes) const override { return real->Decode(bytes); }
    OutsidePixels DecodeWithin(std::string_view bytes, int largestSide, std::stop_token abandoned) const override
    {
        ++seen->begun;
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, abandoned, 30s, [] { return false; });
        OutsidePixels picture = real->DecodeWithin(bytes, largestSide, seen->givesUp ? abandoned : std::stop_token());
        const std::scoped_lock noting(seen->mutex);
        seen->refusals.push_back(picture.refusal);
        return picture;
    }
    std::string EncodePng(const Pixels& pixels) const override
    {
        ++seen->encoded;
        return real->EncodePng(pixels);
    }

private:
    const std::unique_ptr<ImageDecoder> real = MakeImageDecoder();
    const std::shared_ptr<DecodesSeen> seen;
};

class DecodingInTheEngine : public EngineTest {
protected:
    DecodingInTheEngine() { Engine::Provide<ImageDecoder>(std::make_unique<AbandonedDecoder>(seen)); }

    /// Starts decoding a file that took seconds, owned by that object, and waits until the decode has begun.
    void BeginDecoding(const Object* owner)
    {
        const int before = seen->begun;
        StartRoutine(owner, OutsidePicture::Decode(CostlyPictures::ProgressiveJpeg(4096, 3000), IconSide, picture));
        ASSERT_TRUE(StepUntil([&] { return seen->begun > before; }));
    }

    const std::shared_ptr<DecodesSeen> seen = std::make_shared<DecodesSeen>();
    OutsidePicture picture;
};

TEST_F(DecodingInTheEngine, NeitherAPageThatLetsItsPictureGoNorAQuitWaitsForItsDecode)
{
    Node* page = Node::Create("page");
    BeginDecoding(page);
    page->Destroy();
    ASSERT_TRUE(StepUntil([this] { return seen->Refusals().size() == 1; }));
    EXPECT_EQ(seen->Refusals()[0], "nobody waits for it any more");
    EXPECT_FALSE(picture.sprite);

    // The game ends while a decode is in flight, as quick as without it.
    BeginDecoding(&engine);
    const EngineOptions options = engine.Options();
    const auto quitting = std::chrono::steady_clock::now();
    std::destroy_at(&engine);
    const double quitMs = MillisecondsSince(quitting);
    std::construct_at(&engine, options);
    std::printf("a quit while a decode is in flight: %.1f ms\n", quitMs);
    EXPECT_LT(quitMs, 2000);
    EXPECT_EQ(seen->Refusals(), (std::vector<std::string>(2, "nobody waits for it any more")));
}

TEST_F(DecodingInTheEngine, APictureThatIsWholeWhenItIsAbandonedIsNotMadeAgain)
{
    seen->givesUp = false;
    std::atomic<int> remakes = 0;
    Node* page = Node::Create("page");
    StartRoutine(page, OutsidePicture::Decode(CostlyPictures::Png{.width = 640, .height = 640}.File(), IconSide,
                                              picture, [&remakes](std::string_view, ImageHeader, const Pixels&) {
                                                  ++remakes;
                                                  return true;
                                              }));
    ASSERT_TRUE(StepUntil([this] { return seen->begun == 1; }));
    page->Destroy();
    // Decodes take their turns on one thread, so once the next has begun the first has done all it would.
    Node* next = Node::Create("next");
    BeginDecoding(next);
    EXPECT_EQ(seen->Refusals(), std::vector<std::string>{""});
    EXPECT_EQ(remakes, 0);
    EXPECT_EQ(seen->encoded, 0);
    EXPECT_FALSE(picture.sprite);
    next->Destroy();
}

}
}
