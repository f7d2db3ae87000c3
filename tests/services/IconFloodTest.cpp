#include "engine/core/Files.h"
#include "engine/render/ImageHeader.h"
#include "engine/ui/ScrollRect.h"
#include "interact/TamuInteractManager.h"
#include "platform/ImageFiles.h"
#include "screens/Places.h"
#include "screens/hud/UITamuInteract.h"
#include "services/PromotionTest.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/Feeds.h"
#include "support/CacheProbe.h"
#include "support/Flood.h"
#include "support/Patience.h"
#include <FaultyDisk.h>

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace confetti {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Le;
using testing::Not;
using testing::SizeIs;

constexpr int Apps = 24;
constexpr int HugeSide = 4096, OrdinarySide = 140;

/// The real decoder, which also counts what it decodes and on which thread.
class WatchedDecoder final : public ImageDecoder {
public:
    std::optional<Pixels> Decode(std::string_view bytes) const override { return real->Decode(bytes); }
    OutsidePixels DecodeWithin(std::string_view bytes, int largestSide, std::stop_token abandoned) const override
    {
        ++decoded;
        onGameThread += std::this_thread::get_id() == gameThread;
        OutsidePixels picture = real->DecodeWithin(bytes, largestSide, std::move(abandoned));
        const long made = picture.frame ? long{picture.frame->width} * picture.frame->height : 0;
        for (long most = mostPixelsMade; made > most && !mostPixelsMade.compare_exchange_weak(most, made);)
            ;
        return picture;
    }
    std::string EncodePng(const Pixels& pixels) const override { return real->EncodePng(pixels); }

    const std::thread::id gameThread = std::this_thread::get_id();
    mutable std::atomic<int> decoded = 0, onGameThread = 0;
    /// The largest frame of what it decoded: a PNG file is decoded whole, at that size, before it is made smaller.
    mutable std::atomic<long> mostPixelsMade = 0;

private:
    const std::unique_ptr<ImageDecoder> real = MakeImageDecoder();
};

const std::string& HugePng()
{
    static const std::string png = Flood::Png(HugeSide);
    return png;
}

double ResidentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

class IconFlood : public PromotionTest {
protected:
    void SetUp() override
    {
        // Each start here comes after the cache's files were written.
        SettleCache();
        PromotionTest::SetUp();
        auto watched = std::make_unique<WatchedDecoder>();
        decoder = watched.get();
        Engine::Provide<ImageDecoder>(std::move(watched));
    }

    std::string Icon(int number, const char* folder = "huge") const
    {
        return Flood::Icon(server.Host(), folder, number);
    }

    void ServeFeed(const char* folder, const std::string& png, int apps = Apps)
    {
        Flood::Serve(server, folder, apps, png);
        EditSettings().crossPromotionHost = EditSettings().loadingPromotionHost = server.Host();
    }

    /// What the game takes on while the icons arrive, from the title on.
    struct Arrival {
        double residentMb = 0, mostResidentMb = 0, longestStepMs = 0;
    };

    /// Plays the title until every icon of the feed is here.
    Arrival Arrive(const char* folder)
    {
        server.Stall(fmt::format("/{}/", folder));
        RunToTitle();
        Wait(1);
        const double before = ResidentMb();
        server.Release();
        Arrival arrival;
        const bool arrived = StepUntil(
            [&] {
                for (int i = 0; i < Apps; ++i)
                    if (!CPManager::Instance().AppendIcon(Icon(i, folder)).HasArrived())
                        return false;
                return true;
            },
            [&](double stepMs) {
                arrival.longestStepMs = std::max(arrival.longestStepMs, stepMs);
                arrival.mostResidentMb = std::max(arrival.mostResidentMb, ResidentMb() - before);
            });
        EXPECT_TRUE(arrived) << folder;
        arrival.residentMb = ResidentMb() - before;
        return arrival;
    }

    /// As a game from before kept a feed of huge icons: the index, and each icon as it came.
    void WriteOlderCache(int icons) const
    {
        Flood::WriteOlderCache(dataFolder.path, server.Host(), "huge", icons, HugePng());
    }

    /// The longest side of the picture in each file of the cache.
    std::vector<int> KeptSides() const
    {
        CacheProbe::SettleIconFiles();
        std::vector<int> sides;
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.path + "/promos/icons")) {
            const auto header = ImageHeader::Read(Files::Read(file.path(), 1024).value_or(""));
            sides.push_back(header ? std::max(header->width, header->height) : 0);
        }
        return sides;
    }

    /// The longest side of its picture, which comes again from the cache if nothing holds it.
    int Side(CPManager::IconItem& icon)
    {
        int side = -1;
        icon.WhenReady(
            &engine, [&side](SpritePtr sprite) { side = static_cast<int>(std::max(sprite->size.x, sprite->size.y)); });
        EXPECT_TRUE(StepUntil([&side] { return side >= 0; }));
        return side;
    }

    /// From the detail page list's start to its end, so that every app's icon is asked for.
    void ScrollThroughTheList(int apps)
    {
        auto* list = Shown("recdetail/content/shelf/list")->Need<ScrollRect>();
        for (int place = 0; place <= apps; ++place) {
            list->SetNormalizedPosition({static_cast<float>(place) / apps, 0});
            Step();
            mostHeldBytes = std::max(mostHeldBytes, CacheProbe::HeldBytes());
        }
    }

    /// The most that the icons' pictures took up decoded, of those held, at the end of a step.
    std::size_t mostHeldBytes = 0;

    WatchedDecoder* decoder = nullptr;
};

TEST_F(IconFlood, HugeIconsArriveSmallWithoutHoldingUpTheGame)
{
    ServeFeed("ordinary", Flood::Png(OrdinarySide));
    const Arrival ordinary = Arrive("ordinary");
    SetUp();
    ServeFeed("huge", HugePng());
    const Arrival flood = Arrive("huge");
    std::printf("%d icons, more resident after them and at most: %.1f and %.1f MB of %d px, %.1f and %.1f MB of %d px; "
                "longest step %.1f and %.1f ms\n",
                Apps, ordinary.residentMb, ordinary.mostResidentMb, OrdinarySide, flood.residentMb,
                flood.mostResidentMb, HugeSide, ordinary.longestStepMs, flood.longestStepMs);

    EXPECT_EQ(decoder->onGameThread, 0);
    for (int i = 0; i < Apps; ++i)
        EXPECT_LE(Side(CPManager::Instance().AppendIcon(Icon(i))), Feeds::LargestPictureSide) << i;
    EXPECT_THAT(KeptSides(), SizeIs(2 * Apps));
    EXPECT_THAT(KeptSides(), Each(Le(Feeds::LargestPictureSide)));
    // For a moment the one picture being decoded is whole, and never larger; what that takes is printed above.
    EXPECT_EQ(decoder->mostPixelsMade, long{HugeSide} * HugeSide);

    // The next start, with the server gone, decodes nothing until an icon is asked for, and fetches none.
    const auto requests = server.Requests().size();
    SetUp();
    EditSettings().crossPromotionHost = EditSettings().loadingPromotionHost = LoopbackServer().Host();
    RunToTitle();
    Wait(1);
    EXPECT_EQ(decoder->decoded, 0);
    EXPECT_TRUE(StepUntil([this] { return CPManager::Instance().AppendIcon(Icon(5)).HasArrived(); }));
    EXPECT_EQ(decoder->decoded, 1);
    EXPECT_EQ(server.Requests().size(), requests);
}

TEST_F(IconFlood, AnOlderGamesCacheIsReadLightlyAndMadeSmallAsItIsUsed)
{
    SetUp();
    KeepIcons();
    WriteOlderCache(LocalFileManager::MOST_ICONS + 12);
    RunToTitle();
    Wait(1);
    EXPECT_EQ(decoder->decoded, 0);
    EXPECT_THAT(KeptSides(), SizeIs(LocalFileManager::MOST_ICONS));

    // The oldest records were let go with their files; the others come from the disk, and shrink there for good.
    const CPManager::IconItem& oldest = CPManager::Instance().AppendIcon(Icon(0));
    CPManager::IconItem& kept = CPManager::Instance().AppendIcon(Icon(20));
    ASSERT_TRUE(StepUntil([&kept] { return kept.HasArrived(); }));
    EXPECT_LE(Side(kept), Feeds::LargestPictureSide);
    EXPECT_FALSE(oldest.HasArrived());
    for (const auto& request : server.Requests())
        EXPECT_NE(request.path, "/huge/20");
    EXPECT_EQ(decoder->onGameThread, 0);
    const std::vector<int> sides = KeptSides();
    EXPECT_EQ(std::ranges::count_if(sides, [](int side) { return side <= Feeds::LargestPictureSide; }), 1);

    // That icon is now the last to be let go.
    const std::string index = ReadSave("promos/data.dat").value();
    EXPECT_TRUE(index.ends_with(Icon(20)));
    EXPECT_EQ(std::ranges::count(index, '\x28'), static_cast<long>(LocalFileManager::MOST_ICONS));
}

TEST_F(IconFlood, ASlowDiskHoldsUpNeitherTheWayIntoTheGameNorAQuit)
{
    using namespace std::chrono_literals;
    constexpr int FloodApps = 300;
    // Far from what a quit that waited for the icons' files would take, some 9 s, and far above what one takes.
    constexpr double QuitLimitMs = 2000;
    FaultyDisk::SetSyncDelay(30ms);
    ServeFeed("flood", Flood::Png(OrdinarySide), FloodApps);
    {
        // Until the game is in a scene the disk takes nothing at all, and the start's save waits there: a step that
        // waited for the disk would stop until the hold ran out, however fast the machine.
        const FaultyDisk::Hold stoppedDisk;
        RunToTitle();
        ASSERT_TRUE(StepUntil([] { return FaultyDisk::Hold::Waiting() > 0; }));
        ASSERT_TRUE(WaitUntil([] { return OnTitle("btns/btn_start")->ActiveSelf(); }));
        ASSERT_TRUE(StepUntil([] { return Shown("recdetail/content/btnClose"); }));
        ScrollThroughTheList(FloodApps);
        Tap(Shown("recdetail/content/btnClose"));
        // The pages take no more of a feed than they show, so the rest of the flood is asked for here, as pages of
        // several long feeds would; it goes on arriving while the game goes into the scene.
        for (int i = 0; i < FloodApps; ++i)
            CPManager::Instance().AppendIcon(Icon(i, "flood"));
        ASSERT_TRUE(StepUntil([this] { return server.Requests().size() > FloodApps / 3; }));

        // As the map does when a building is tapped; the scene loads the saves as it is built.
        Tap(OnTitle("btns/btn_start"));
        Gui().ShowPanel(UIPanelID::TamuInteract, UITamuInteract::DTamuInteract{SceneId::Lawn});
        Wait(1);
        ASSERT_TRUE(Interact().CurScene());
        EXPECT_EQ(FaultyDisk::Hold::Waiting(), 1);
    }
    EXPECT_FALSE(FaultyDisk::Hold::RanOut());

    const EngineOptions options = engine.Options();
    const auto quitting = std::chrono::steady_clock::now();
    std::destroy_at(&engine);
    const double quitMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - quitting).count();
    std::construct_at(&engine, options);
    std::printf("with 30 ms an fsync and %d icons: quit %.1f ms\n", FloodApps, quitMs);
    if (!Sanitized) {
        EXPECT_LT(quitMs, QuitLimitMs);
    }
    FaultyDisk::SetSyncDelay(0ms);

    // Icons are never synced: nothing that waits for the disk waits for them.
    const std::vector<std::string> synced = FaultyDisk::TakeSynced();
    EXPECT_FALSE(synced.empty());
    for (const std::string& path : synced)
        EXPECT_THAT(path, Not(HasSubstr("/promos/")));
}

TEST_F(IconFlood, APageHoldsOnlyWhatItShowsAndASecondStartFetchesOnlyWhatTheCacheCouldNotKeep)
{
    static constexpr int FloodApps = 200;
    const auto fetched = [this] {
        return std::ranges::count_if(server.Requests(),
                                     [](const auto& request) { return request.path.starts_with("/many/"); });
    };
    const auto start = [&] {
        SetUp();
        ServeFeed("many", Flood::Png(Feeds::LargestPictureSide), FloodApps);
        RunToTitle();
        ASSERT_TRUE(StepUntil([] { return Shown("recdetail/content/btnClose"); }));
        ScrollThroughTheList(FloodApps);
        ASSERT_TRUE(StepUntil([&] {
            mostHeldBytes = std::max(mostHeldBytes, CacheProbe::HeldBytes());
            for (int i = 0; i < FloodApps; ++i)
                if (!CPManager::Instance().AppendIcon(Icon(i, "many")).HasArrived())
                    return false;
            return true;
        }));
    };
    start();
    const auto first = fetched();
    start();
    const auto second = fetched() - first;
    std::printf("%d icons of %d px: %ld fetched at the first start, %ld at the second; at most %.1f MB held decoded\n",
                FloodApps, Feeds::LargestPictureSide, first, second, mostHeldBytes / double(1 << 20));
    EXPECT_LE(mostHeldBytes, LocalFileManager::MOST_HELD_BYTES);
    EXPECT_EQ(first, FloodApps);
    EXPECT_LE(second, FloodApps - static_cast<long>(LocalFileManager::MOST_ICONS));
}
}
}
