/*
 * Runs the promotion pages and their feeds in a whole game against a loopback server, and checks
 * what was asked for, shown, opened, logged and written to disk. A test first serves answers and
 * names the server in the settings, then runs to the title and steps until the expected state
 * comes. Icons are told apart by the width of their pictures, so a list of nodes can be compared
 * with a list of numbers. The server outlives a further SetUp, which starts the game anew, so
 * requests add up over several starts. Tests of something that must not happen call Settle first,
 * to give it time to happen.
 */
#include "services/PromotionTest.h"

#include "engine/core/Files.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/LoadingCpManager.h"
#include "services/promotion/MoreApp.h"
#include "services/promotion/MyMoreApp.h"
#include "services/promotion/PromoIconManager.h"
#include "support/CacheProbe.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace confetti {
namespace {

using namespace std::string_literals;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using Query = std::map<std::string, std::string>;

const std::string CrossFeed = "/cpv2/config", LoadingFeed = "/loadingcp/config", MoreFeed = "/appinfo/getVrellInfo/";
constexpr int Apps = 12;

/// The start of a PNG file of that size, which is all that is read without a decoder, and then that much else.
std::string Png(int width, int height, std::size_t padding)
{
    // High byte first, as PNG stores its numbers: 400 becomes 0x01 0x90. Only the low 16 bits of a
    // value are kept, and the zeros put before each pair below fill up PNG's four bytes.
    const auto bytes16 = [](int value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
    // The s suffix is needed because the literals hold zero bytes: as plain C strings they would
    // end at the first one.
    return "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0"s + bytes16(width) + "\0\0"s + bytes16(height) + "\x08\6\0\0\0\0\0\0\0"s +
           std::string(padding, '\0');
}

/// The start of a PNG file, which is all that is read without a decoder. Its width tells which icon it is.
std::string Png(int number)
{
    // One is added because icon 0 would otherwise have no width. The height of 1 marks the picture
    // as one of the numbered icons, which IconOn relies on.
    return Png(number + 1, 1, 0);
}

/// The number of the icon that the node shows; -1 for none.
int IconOn(const Node* node)
{
    // Only a reference is taken here. The sprite is looked into after the node proves active, so a
    // hidden node may have none, but an active one must have a sprite.
    const SpritePtr& sprite = node->Need<Image>("icon")->GetSprite();
    // Any height other than 1 counts as no icon, such as that of a picture that the page had from
    // the start.
    return node->ActiveInHierarchy() && sprite->size.y == 1 ? static_cast<int>(sprite->size.x) - 1 : -1;
}

// The numbers come in the order of the children, with -1 kept for an empty one, so positions can
// be compared too. The path leads from each child to the node that has the "icon" below it; "." is
// the child itself.
std::vector<int> IconsIn(const Node* list, const std::string& path = ".")
{
    std::vector<int> icons;
    for (const Node* item : list->Children())
        icons.push_back(IconOn(item->Find(path)));
    return icons;
}

std::string App(int number)
{
    return fmt::format(R"({{"icon": "{0}", "link": "https://store/{0}"}})", number);
}

// The comma goes before each app but the first, as JSON allows none at the end; a count of 0 gives
// "[]".
std::string AppList(int count)
{
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + App(i);
    return list + "]";
}

// Adds the numbered icons and ready-made feeds to the fixture. Nothing is asked for until a test
// names the server as a host in the settings.
class Promotion : public PromotionTest {
protected:
    Promotion()
    {
        // Served once for the whole test: the server belongs to the fixture, not to the game that
        // SetUp starts again.
        for (int i = 0; i < Apps; ++i)
            server.Serve(fmt::format("/icons/{}", i), {Png(i)});
    }

    // The address that the game should build from the baseUrl of Answer and the icon of App. It is
    // also the key under which the cache knows the icon.
    std::string Icon(int number) const { return fmt::format("{}/icons/{}", server.Host(), number); }
    std::string Answer(const std::string& members) const
    {
        // The members are put in without braces of their own, so a caller can join several with
        // commas but must pass at least one, or the comma after baseUrl would break the JSON.
        return fmt::format(R"({{"baseUrl": "{}/icons/", {}}})", server.Host(), members);
    }

    // Apps 0, 1 and 2 each fill a different single place, so a mix-up of the places shows. The
    // numbers in "reclist" and "list" are positions in "games", and 3 stands twice to show that an
    // app may be repeated.
    void
    ServeCrossFeed(const std::string& more = R"("reclist": [3, 4, 3], "list": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11])")
    {
        EditSettings().crossPromotionHost = server.Host();
        server.Serve(CrossFeed, {Answer(fmt::format(R"("rec": {}, "newGame": {}, "feature": {}, "games": {}, {})",
                                                    App(0), App(1), App(2), AppList(Apps), more))});
    }

    // The badge is an icon relative to baseUrl like the others. Number 11 is in none of the lists
    // served here, which have 11 apps at most and so end at 10.
    void ServeMoreApps(int count, const char* badge = "11")
    {
        EditSettings().moreAppsHost = server.Host();
        server.Serve(MoreFeed, {Answer(fmt::format(R"("more": "{}", "apps": {})", badge, AppList(count)))});
    }

    // Gives one entry per request, in the order of arrival, so the size counts repeated requests.
    // The queries are ordered maps, which is why tests list their pairs in the order of the keys.
    std::vector<Query> Asked(const std::string& prefix) const
    {
        std::vector<Query> queries;
        for (const auto& request : server.Requests())
            if (request.path.starts_with(prefix))
                queries.push_back(request.query);
        return queries;
    }

    /// Long enough for whatever is under way to be answered.
    void Settle()
    {
        // The condition turns true at its 151st call. The result of StepUntil is ignored, since
        // running for that long is all that is wanted.
        int polls = 0;
        StepUntil([&polls] { return ++polls > 150; });
    }

    // The assertion only leaves this helper, not the test that called it. An address that fails
    // never arrives, so Fetch is for good icons only.
    void Fetch(const std::string& url)
    {
        const auto& item = CPManager::Instance().AppendIcon(url);
        ASSERT_TRUE(StepUntil([&item] { return item.HasArrived(); }));
    }

    static bool IsCached(const std::string& url)
    {
        return LocalFileManager::Instance().Get(url).State() == LocalFileManager::IconState::READY;
    }

    // The close button appears later than the page, so waiting for it also means that the page is
    // fully open.
    void OpenDetailPage()
    {
        RunToTitle();
        ASSERT_TRUE(StepUntil([] { return Shown("recdetail/content/btnClose"); }));
    }
};

// Any request at all fails the test, through a client that reports the address and never answers.
TEST_F(Promotion, DefaultSettingsAskForNothingAndShowNothing)
{
    struct NoNetwork final : IWebClient {
        void Send(const WebRequestPtr& request) override { ADD_FAILURE() << request->url; }
    };
    // The base set-up is run again by name, to leave out what PromotionTest adds to it: the real
    // web client and the application id.
    StandInTest::SetUp();
    Engine::Provide<IWebClient>(std::make_unique<NoNetwork>());
    RunToTitle();
    Wait(1);

    for (const char* part : {"promotion", "moreApps"})
        for (const Graphic* graphic : OnTitle(part)->GetAllInChildren<Graphic>())
            EXPECT_FALSE(graphic->IsRunning()) << graphic->GetNode()->Path();
}

TEST_F(Promotion, FeedsAreAskedForOnceWithTheirKeys)
{
    Settings& settings = EditSettings();
    settings.crossPromotionHost = settings.loadingPromotionHost = settings.moreAppsHost = server.Host();
    settings.promoIconHost = server.Host();
    // The ampersand must be escaped in the address; otherwise the server would see "a" and a
    // second key "b".
    settings.platform = "a&b";
    RunToTitle();
    // Three requests are waited for, then Settle leaves time for a fourth, which a repeated
    // question or the host of the promo icons would cause.
    ASSERT_TRUE(StepUntil([this] { return server.Requests().size() >= 3; }));
    Settle();

    const auto id = "org.example.confetti";
    const auto fraction = testing::MatchesRegex("[01]\\.[0-9]+");
    EXPECT_THAT(server.Requests(), SizeIs(3));
    EXPECT_THAT(Asked(CrossFeed), ElementsAre(ElementsAre(Pair("id", id), Pair("p", "a&b"), Pair("r", fraction))));
    EXPECT_THAT(Asked(LoadingFeed),
                ElementsAre(ElementsAre(Pair("_cache", fraction), Pair("id", id), Pair("p", "a&b"))));
    EXPECT_THAT(Asked(MoreFeed),
                ElementsAre(ElementsAre(Pair("_cache", _), Pair("app_id", id), Pair("platform", "a&b"))));
}

// The clock stands at 15:04:05. One key has the hour of twelve and two digits for each part, 03 04
// 05; the other has the hour of twenty-four and no leading zeros, 15 4 5.
TEST(MoreAppsKeys, AreTheTimeInTwoFormats)
{
    // The keys use local time, so the zone is fixed to keep the result the same on every machine.
    setenv("TZ", "UTC", 1);
    Engine engine({.calendar = [] { return ((15 * 60 + 4) * 60 + 5) * 1000; }});
    EXPECT_EQ(MoreApp::CacheKey(), "030405");
    EXPECT_EQ(MyMoreApp::CacheKey(), "1545");
}

TEST_F(Promotion, ThreeIconsDownloadAtOnceAndTheNextStartHasThemAll)
{
    // Used for both starts, so the second differs from the first only in what the disk already
    // holds. The two feeds overlap: apps 3 to 7 are in both, and 0 to 7 make eight icons in all.
    const auto start = [this] {
        ServeCrossFeed(R"("reclist": [3, 4, 5, 6, 7])");
        EditSettings().loadingPromotionHost = server.Host();
        server.Serve(LoadingFeed, {Answer(R"("games": )" + AppList(8))});
        OpenDetailPage();
    };
    // The loading row asks for the icons of the three apps that it shows, which the detail page's tiles share; the
    // title's row asks for the rest.
    const auto allHere = [this] {
        bool cached = true;
        for (int i = 0; i < 8; ++i)
            cached = cached && IsCached(Icon(i));
        return IconsIn(OnTitle("promotion/tray/row/content")) == std::vector{3, 4, 5, 6, 7} &&
               LoadingCpManager::Instance().Ready() && cached;
    };
    // Requests for icons are still recorded but get no answer, so the three under way keep their
    // places and a fourth would show up as a breach of the limit.
    server.Stall("/icons/");
    start();
    ASSERT_TRUE(StepUntil([this] { return Asked("/icons/").size() >= 3; }));
    Settle();
    EXPECT_THAT(Asked("/icons/"), SizeIs(3));
    EXPECT_FALSE(OnTitle("promotion/btnFeatured")->ActiveSelf());

    server.Release();
    ASSERT_TRUE(StepUntil(allHere));
    Settle();
    // Eight requests for eight icons: one that several pages show is fetched once.
    EXPECT_THAT(Asked("/icons/"), SizeIs(8));
    // The next start has an icon only once the index on the disk names it, which follows its file by a step or more.
    ASSERT_TRUE(StepUntil([this] {
        CacheProbe::SettleIconFiles();
        // Each entry of the index starts with the byte 0x28, which is 40, the length of the file
        // name. Neither the names in hex nor these addresses contain that byte, so counting it
        // counts the entries.
        return std::ranges::count(ReadSave("promos/data.dat").value_or(""), '\x28') == 8;
    }));

    SetUp();
    start();
    ASSERT_TRUE(StepUntil(allHere));
    Settle();
    // Still the eight requests of the first start, as the server's record goes on over both: the
    // second took every icon from the disk.
    EXPECT_THAT(Asked("/icons/"), SizeIs(8));
}

// The queue holds bare pointers and calls DoLoad when a place is free. Of five loads, three start
// at once and the others wait.
TEST_F(Promotion, TheDownloadQueueStartsTheNextWhenOneEnds)
{
    struct Load final : LoadableItem {
        void DoLoad() override { ++starts; }
        int starts = 0;
    } loads[5];
    for (Load& load : loads)
        DownloadManager::Instance().Add(&load);
    // The third has started and the fourth has not.
    EXPECT_EQ(loads[2].starts - loads[3].starts, 1);

    loads[1].OnLoaded();
    // Ending the same load twice must free one place only, or the fifth would start as well.
    loads[1].OnLoaded();
    EXPECT_EQ(loads[3].starts, 1);
    EXPECT_EQ(loads[4].starts, 0);
}

// An entry is a length byte, the file name, the length of the address and the address. Each round
// puts a sound entry first, then a faulty or repeated one, then one more, and checks that only the
// first address is known.
TEST_F(Promotion, TheIndexKeepsItsFormatAndIsReadAsFarAsItIsSound)
{
    // The address has 11 + 189 = 200 characters, too many for one byte of seven bits. The low
    // bits, 72, go first with the high bit set, 0xc8, and the rest, 1, follows as 0x01.
    const std::string name(40, 'a'), longAddress = "http://old/" + std::string(189, 'x');
    const std::string good = "\x28" + name + "\xc8\x01" + longAddress;
    // Exactly 40 characters long, so its length is right. From the icons' folder it leads to the
    // file "pict" two levels up, which is a real picture, so only the name itself can rule the
    // entry out.
    const std::string outside = "./././././././././././././././../../pict";
    WriteSave("promos/icons/" + name, Png(1));
    WriteSave("promos/icons/" + std::string(40, 'b'), "<html>");
    WriteSave("pict", Png(2));
    // Names the file of the first entry again under another address, which must not become known.
    const std::string later = "\x28" + name + "\x01y";

    // In turn: a length of 127 that runs past the end, a length of too many bytes, a name that
    // leaves the folder, a file that is no picture, a file that does not exist, and the first
    // entry once more.
    for (const std::string& damage :
         {"\x28" + name + "\x7fx", "\x28" + name + "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01x",
          "\x28" + outside + "\x01x", "\x28" + std::string(40, 'b') + "\x01x", "\x28" + std::string(40, 'c') + "\x01x",
          good}) {
        WriteSave("promos/data.dat", good + damage + later);
        // The index is read by a new start, and KeepIcons has to come before the first step, or
        // the cache would be removed for want of a host.
        SetUp();
        KeepIcons();
        Step();
        EXPECT_TRUE(IsCached(longAddress));
        EXPECT_FALSE(IsCached("x") || IsCached("y")) << damage;
    }

    Fetch(Icon(5));
    SettleCache();
    const std::string index = ReadSave("promos/data.dat").value();
    // The new entry follows the sound one directly, so the faulty ones are gone from the written
    // index. One byte is skipped for the length of the name.
    const std::string newName = index.substr(good.size() + 1, 40);
    // The address is shorter than 128 characters, so its length fits one byte.
    EXPECT_EQ(index, good + "\x28" + newName + static_cast<char>(Icon(5).size()) + Icon(5));
    EXPECT_EQ(ReadSave("promos/icons/" + newName), Png(5));

    // One far larger than any the game writes is not read at all, however sound its start.
    std::filesystem::resize_file(dataFolder.path + "/promos/data.dat", 300 << 20);
    const std::uint64_t before = BytesRead();
    SetUp();
    KeepIcons();
    Step();
    // The whole start may read less than 16 MB, while the file is now 300 MB long.
    EXPECT_LT(BytesRead() - before, 16u << 20);
    EXPECT_FALSE(IsCached(longAddress));
}

TEST_F(Promotion, AKeptIconWhoseFileIsGoneOrDamagedIsFetchedAloneAgain)
{
    // As a game killed between removing a file and writing the index leaves it, or a disk that lost a file.
    constexpr int Kept = 5;
    // The first, a middle and the last entry lose their file, and the middle one also gets a file
    // that is no picture. An entry that is dropped wrongly would take a neighbour with it.
    const struct {
        int icon;
        std::optional<std::string> file;
    } damages[] = {{0, std::nullopt}, {2, std::nullopt}, {2, "<html>"}, {Kept - 1, std::nullopt}};
    for (const auto& damage : damages) {
        SetUp();
        std::string index;
        for (int i = 0; i < Kept; ++i) {
            // Forty hex digits with leading zeros. The names are not made from the addresses, so
            // the game has to go by the index to find these files.
            const std::string name = fmt::format("{:040x}", i);
            index += "\x28" + name + static_cast<char>(Icon(i).size()) + Icon(i);
            // Clears what the round before left, so that the damaged icon really has no file when
            // none is given.
            std::filesystem::remove(dataFolder.path + "/promos/icons/" + name);
            if (i != damage.icon || damage.file)
                WriteSave("promos/icons/" + name, i == damage.icon ? *damage.file : Png(i));
        }
        WriteSave("promos/data.dat", index);
        const auto iconRequests = [this] {
            std::vector<std::string> paths;
            for (const auto& request : server.Requests())
                if (request.path.starts_with("/icons/"))
                    paths.push_back(request.path);
            return paths;
        };
        const auto requests = iconRequests().size();
        // This second start is the one that reads the files laid out above.
        SetUp();
        KeepIcons();
        Step();
        for (int i = 0; i < Kept; ++i)
            EXPECT_EQ(IsCached(Icon(i)), i != damage.icon) << damage.icon << " " << i;
        for (int i = 0; i < Kept; ++i)
            Fetch(Icon(i));
        // Four of the five come from the disk; the one request is for the damaged icon.
        EXPECT_THAT(iconRequests(), SizeIs(requests + 1)) << damage.icon;
        EXPECT_EQ(iconRequests().back(), fmt::format("/icons/{}", damage.icon));
        SettleCache();
        // The fetched icon takes the place of its old entry, so the index still has five and not
        // six.
        EXPECT_EQ(std::ranges::count(ReadSave("promos/data.dat").value(), '\x28'), Kept);
    }
}

// Covers three limits in turn: the size of the files within one run, the choice of what goes at
// the next start, and the decoded pictures in memory.
TEST_F(Promotion, TheCacheLetsGoOfTheIconsShownLongestAgo)
{
    const auto fetchAll = [this](const std::string& folder, int count) {
        for (int i = 0; i < count; ++i)
            Fetch(fmt::format("{}/{}/{}", server.Host(), folder, i));
        Settle();
    };
    const auto address = [this](const std::string& folder, int i) {
        return fmt::format("{}/{}/{}", server.Host(), folder, i);
    };

    // Past 8 MB of files, an icon is shown without being kept while the others are this run's own.
    const auto files = [this] {
        // Files are written in the background, so they must have settled before they are counted.
        CacheProbe::SettleIconFiles();
        return std::distance(std::filesystem::directory_iterator(dataFolder.path + "/promos/icons"), {});
    };
    // Each file has 1,000,033 bytes. Eight take 8,000,264 and fit; a ninth would bring them to
    // 9,000,297.
    for (int i = 0; i < 10; ++i)
        server.Serve(fmt::format("/padded/{}", i), {Png(10, 10, 1000000)});
    fetchAll("padded", 10);
    EXPECT_TRUE(IsCached(address("padded", 0)) && IsCached(address("padded", 7)));
    EXPECT_FALSE(IsCached(address("padded", 8)) || IsCached(address("padded", 9)));
    EXPECT_EQ(files(), 8);

    // At the next start, the icons kept from before that were shown longest ago go to make room, files and all.
    SetUp();
    KeepIcons();
    Fetch(address("padded", 8));
    Fetch(address("padded", 9));
    Settle();
    // Each of the two new icons pushes out one old one: 0 and 1 go, 2 to 9 stay, which is eight
    // again.
    EXPECT_FALSE(IsCached(address("padded", 0)) || IsCached(address("padded", 1)));
    EXPECT_TRUE(IsCached(address("padded", 2)) && IsCached(address("padded", 9)));
    EXPECT_EQ(files(), 8);

    // A picture that nothing holds is let go, and decoded again from its file when it is next asked for; one that
    // is held is shared.
    for (int i = 0; i < 2; ++i)
        server.Serve(fmt::format("/large/{}", i), {Png(400, 400, 0)});
    fetchAll("large", 2);
    EXPECT_EQ(CacheProbe::HeldBytes(), 0u);
    const auto requests = server.Requests().size();
    SpritePtr first, again;
    // The variable holds on to the picture, which keeps it in memory for the steps below.
    CPManager::Instance().AppendIcon(address("large", 0)).WhenReady(&engine, [&first](SpritePtr icon) {
        first = icon;
    });
    ASSERT_TRUE(StepUntil([&first] { return first != nullptr; }));
    // The picture of 400 by 400 is scaled down to 320 by 320 and held at four bytes a pixel,
    // 409,600 in all.
    EXPECT_EQ(first->size, Vec2(320, 320));
    EXPECT_EQ(CacheProbe::HeldBytes(), 4u * 320 * 320);
    LocalFileManager::Instance().Get(address("large", 0)).GetIcon(&engine, [&again](SpritePtr icon) { again = icon; });
    // No step lies between the call and this check, so a picture already held is handed over at
    // once.
    EXPECT_EQ(again, first);
    EXPECT_EQ(server.Requests().size(), requests);
    SettleCache();
    // The index is ordered by when an icon was last shown. Icon 1 was fetched after icon 0, but 0
    // was shown again since and so stands last.
    EXPECT_TRUE(ReadSave("promos/data.dat").value().ends_with(address("large", 0)));
}

TEST_F(Promotion, AnIconsFileIsNamedByTheSha1OfItsAddress)
{
    struct AlwaysAPicture final : IWebClient {
        // Answers within Send and for any address, so "abc" works as one. Its SHA-1 is a published
        // test value, which makes the expected file name independent of the game's own code.
        void Send(const WebRequestPtr& request) override { *request = {.isDone = true, .body = Png(1)}; }
    };
    StandInTest::SetUp();
    Engine::Provide<IWebClient>(std::make_unique<AlwaysAPicture>());
    Fetch("abc");
    EXPECT_EQ(ReadSave("promos/icons/a9993e364706816aba3e25717850c26c9cd0d89d"), Png(1));
}

TEST_F(Promotion, BadIconsFailFreeTheirPlacesAndAreNotKept)
{
    // A proper picture, so the file addresses below can fail only because the game does not load
    // from them, directly or by a redirect.
    WriteSave("private.png", Png(1));
    const std::string file = "file://" + dataFolder.path + "/private.png";
    server.Serve("/html", {"<html>Sign in</html>"});
    server.Serve("/error", {Png(1), 500});
    server.Serve("/redirect", {"", 302, file});
    const std::string bad[] = {server.Host() + "/html", server.Host() + "/error", server.Host() + "/redirect", file,
                               ""};
    // Five bad addresses are more than the three places of the queue, so Icon(0) can arrive only
    // if failures give their places back.
    for (const std::string& url : bad)
        CPManager::Instance().AppendIcon(url);

    Fetch(Icon(0));
    Settle();
    SettleCache();
    for (const std::string& url : bad)
        EXPECT_FALSE(CPManager::Instance().AppendIcon(url).HasArrived()) << url;
    EXPECT_THAT(Asked("/html"), SizeIs(1));
    // Exactly one entry: a length byte, 40 characters of name and another length byte make 42, and
    // the address follows.
    EXPECT_THAT(ReadSave("promos/data.dat").value(), SizeIs(42 + Icon(0).size()));
}

TEST_F(Promotion, BadAnswersLeaveThePagesEmpty)
{
    // Has the lists of all three feeds, so the same text can be served for each and is good but
    // for the damage done to it.
    const std::string sound = Answer(fmt::format(R"("games": {0}, "apps": {0}, "list": [0])", AppList(2)));
    // The cases are a good text with an error status, one cut off within the key "list", an empty
    // one, a page, an array at the top, and nesting deep enough to exhaust the stack of a parser
    // that recurses without a limit.
    const LoopbackServer::Reply replies[] = {{sound, 500}, {sound.substr(0, sound.size() - 9)}, {""}, {"<html>"},
                                             {"[1]"},      {std::string(100'000, '[')}};
    const auto start = [this](const std::string& host) {
        SetUp();
        EditSettings().crossPromotionHost = EditSettings().loadingPromotionHost = EditSettings().moreAppsHost = host;
        RunToTitle();
        Settle();
        EXPECT_FALSE(CPNSData::Instance().config.IsReady());
        EXPECT_FALSE(LoadingCpManager::Instance().Ready());
        EXPECT_FALSE(Shown("recdetail"));
        EXPECT_THAT(OnTitle("moreApps/r")->Children(), IsEmpty());
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 40));
        for (const std::string& feed : {CrossFeed, LoadingFeed, MoreFeed})
            server.Serve(feed, reply);
        start(server.Host());
    }
    // The temporary server lives until the call returns, so it is there to be asked but has none
    // of the feeds. The start after it gets no answer at all.
    start(LoopbackServer().Host());
    server.Stall("/");
    start(server.Host());
    EXPECT_THAT(Asked("/icons/"), IsEmpty());
}

TEST_F(Promotion, AnAnswerThatIsOffOrListsNoSuchGameIsVoid)
{
    Config& config = CPNSData::Instance().config;
    for (const char* members :
         {R"("status": "off")", R"("list": [2])", R"("reclist": [-1])", R"("list": ["0"])", R"("list": [1e99])"}) {
        ReadConfig(Answer(fmt::format(R"("games": {}, {})", AppList(2), members)));
        EXPECT_FALSE(config.IsReady()) << members;
    }

    // Fields of the wrong type are passed over without voiding the answer. The two odd games still
    // count as entries, so position 1 is valid and the page opens, but its tile has no link to
    // open.
    ReadConfig(R"({"baseUrl": 7, "rec": [], "hoticon": {}, "games": [5, null], "reclist": [1], "list": "0"})");
    OpenDetailPage();
    TapAndSettle(Shown("recdetail/content/newGameItem"));
    EXPECT_THAT(links, IsEmpty());
}

TEST_F(Promotion, TheDetailPageShowsItsAppsAndLoadsTheFarOnesLate)
{
    ServeCrossFeed();
    OpenDetailPage();
    Node* list = Shown("recdetail/content/shelf/list/content");
    ASSERT_TRUE(StepUntil([list] { return IconOn(list->Children()[7]) == 7; }));
    Settle();
    // The four tiles beyond the visible part have no icon even after a long wait; scrolling to the
    // end brings them.
    EXPECT_THAT(IconsIn(list), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1));
    EXPECT_EQ(IconOn(Shown("recdetail/content/newGameItem")), 1);
    EXPECT_EQ(IconOn(Shown("recdetail/content/featuredGameItem")), 2);

    TapWayOut(Shown("recdetail/content/newGameItem"));
    TapWayOut(Shown("recdetail/content/featuredGameItem"));
    list->GetInParents<ScrollRect>()->SetNormalizedPosition({1, 1});
    ASSERT_TRUE(StepUntil([list] { return IconOn(list->Children()[11]) == 11; }));
    TapWayOut(list->Children()[6]);
    TapWayOut(list->Children()[7]);
    EXPECT_THAT(links, ElementsAre("https://store/1", "https://store/2", "https://store/6", "https://store/7"));
    // Four taps give three events. Positions in the names count from one, so tile 6 is logged as
    // 7, while tile 7 opens its link without an event.
    EXPECT_THAT(events, ElementsAre("更新位置的点击次数", "热门推荐的点击次数", "内推荐7位置的点击次数"));
}

TEST_F(Promotion, TheStartPageOpensLinksAndTheDetailPageAgain)
{
    ServeCrossFeed();
    OpenDetailPage();
    Node* row = OnTitle("promotion/tray/row/content");
    ASSERT_TRUE(StepUntil([row] {
        return IconsIn(row) == std::vector{3, 4, 3} && IconOn(OnTitle("promotion/btnFeatured")) == 0;
    }));
    Press("recdetail/content/btnClose");
    ASSERT_FALSE(Shown("recdetail"));

    TapWayOut(OnTitle("promotion/btnFeatured"));
    TapWayOut(row->Children()[1]);
    TapAndSettle(OnTitle("promotion/btnHot"));
    // The second item of the row is app 4, logged as position 2. The third button logs its tap but
    // opens the detail page in place of a link.
    EXPECT_THAT(links, ElementsAre("https://store/0", "https://store/4"));
    EXPECT_THAT(events, ElementsAre("热门推荐按钮点击次数", "外推荐2位置的点击次数", "弹窗推荐按钮点击次数"));
    EXPECT_THAT(ReadSave("events.jsonl").value_or(""), testing::HasSubstr("外推荐2位置的点击次数"));

    ASSERT_TRUE(Shown("recdetail"));
    // The close button is again held back at first, and is there after 0.6 seconds.
    EXPECT_FALSE(Shown("recdetail/content/btnClose"));
    Wait(0.6f);
    EXPECT_TRUE(Shown("recdetail/content/btnClose"));
    // Opening the page a second time must not add the tiles once more.
    EXPECT_THAT(Shown("recdetail/content/shelf/list/content")->Children(), SizeIs(Apps));
}

TEST_F(Promotion, AFeedThatComesAfterTheStartButtonOpensNoPage)
{
    ServeCrossFeed();
    // Holds the answer back until the start button has been tapped. The feed is still taken in
    // after that, but the page stays shut.
    server.Stall(CrossFeed);
    RunToTitle();
    ASSERT_TRUE(WaitUntil([] { return OnTitle("btns/btn_start")->ActiveSelf(); }));
    TapAndSettle(OnTitle("btns/btn_start"));

    server.Release();
    ASSERT_TRUE(StepUntil([] { return CPNSData::Instance().config.IsReady(); }));
    EXPECT_FALSE(Shown("recdetail"));
}

TEST_F(Promotion, TheLoadingRowFillsWhenItsFeedComesAndItsDotsGoRound)
{
    EditSettings().loadingPromotionHost = server.Host();
    // The second app has an icon like any other, but a link that is no web address.
    server.Serve(LoadingFeed, {Answer(R"("games": [)" + App(4) + R"(, {"icon": "5", "link": "file:///etc/passwd"}])")});
    server.Stall(LoadingFeed);
    RunToTitle();
    Node* page = OpenOverlay("ui/promotion/loading-row");
    const auto dot = [page](int i) { return page->Need("dots")->Children()[i]->Get<Image>()->color.a; };
    Wait(0.75f);
    // The dots fade in one after another, half a second each. At 0.75 seconds the first is full
    // and the second halfway; at 1.6 the round has begun again, 0.1 / 0.5 = 0.2 into the first.
    EXPECT_THAT((std::vector{dot(0), dot(1), dot(2)}), ElementsAre(1, testing::FloatNear(0.5f, 0.05f), 0));
    Wait(0.85f);
    EXPECT_THAT((std::vector{dot(0), dot(1), dot(2)}), ElementsAre(testing::FloatNear(0.2f, 0.05f), 0, 0));

    server.Release();
    ASSERT_TRUE(StepUntil([page] { return IconOn(page->Need("first")) == 4 && IconOn(page->Need("second")) == 5; }));
    TapWayOut(page->Need("first"));
    // Neither the app with the unfit link nor the place without an app may bring up the sum that
    // stands before a way out.
    for (const char* place : {"second", "third"}) {
        TapAndSettle(page->Need(place));
        EXPECT_FALSE(Shown("gate")) << place;
    }
    EXPECT_THAT(links, ElementsAre("https://store/4"));
}

TEST_F(Promotion, TheSecondStripGoesOnWhereTheFirstStopped)
{
    // With six apps the right strip takes four and the left goes on with 4 and 5. With three, the
    // right has them all and the left shows the last again. With eleven, the strips show nine
    // between them.
    const struct {
        int apps;
        const char* model;
        std::vector<int> right, left;
    } cases[] = {{6, "", {0, 1, 2, 3}, {4, 5}},
                 {3, "notepad", {0, 1, 2}, {2}},
                 {11, "  PAD 2", {0, 1, 2, 3, 4}, {5, 6, 7, 8}},
                 {0, "", {}, {}}};
    // The title is reached while no host is set, so its own strips stay out of the way of the page
    // under test.
    RunToTitle();
    Step();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.apps);
        ServeMoreApps(expected.apps);
        EditSettings().deviceModel = expected.model;
        Node* page = OpenOverlay("ui/promotion/strips");
        page->Get<MoreApp>()->right = {};
        page->Get<MoreApp>()->left.borderRange = {100, 100};
        Settle();
        EXPECT_TRUE(StepUntil([&] {
            return IconsIn(page->Need("r"), "target") == expected.right &&
                   IconsIn(page->Need("l"), "target") == expected.left;
        }));
        // Each case opens a page of its own, so the old one has to go first.
        page->Destroy();
    }
}

TEST_F(Promotion, TheTitlesStripsGoOnWithoutABadgeThatFails)
{
    ServeMoreApps(2, "missing");
    RunToTitle();
    Node* strip = OnTitle("moreApps/r");
    ASSERT_TRUE(StepUntil([strip] { return IconsIn(strip, "target") == std::vector{0, 1}; }));
    // The badge is tried three times and then given up, and the strip changes to its next app
    // without it.
    EXPECT_THAT(Asked("/icons/missing"), SizeIs(3));
    EXPECT_FALSE(strip->Need("item_1/target/moreapp")->ActiveSelf());
    EXPECT_EQ(strip->Need("item_1/target")->LocalAngles().z, -8);

    TapWayOut(strip->Need("item_1/target"));
    EXPECT_THAT(links, ElementsAre("https://store/1"));
}

TEST_F(Promotion, TheChristmasStripHasEveryAppAndFixedSlotsAsManyAsFit)
{
    RunToTitle();
    Step();
    ServeMoreApps(7);
    Node* page = OpenOverlay("ui/promotion/strips");
    // Set before the page gets its first step. All seven apps then go into the scrolling list, and
    // the usual strip stays empty.
    page->Get<MoreApp>()->IfChristmas = true;
    ASSERT_TRUE(StepUntil([page] {
        return IconsIn(page->Need("ChristmasSV/Viewport/Content"), "target") == std::vector{0, 1, 2, 3, 4, 5, 6};
    }));
    EXPECT_THAT(page->Need("r")->Children(), IsEmpty());
    page->Destroy();

    ServeMoreApps(4);
    Node* slots = OpenOverlay("ui/promotion/slots")->Need("phone");
    // There are six slots for four apps, so the last two show no icon.
    ASSERT_TRUE(StepUntil([slots] { return IconsIn(slots, "target") == std::vector{0, 1, 2, 3, -1, -1}; }));
    TapWayOut(slots->Children()[3]);
    EXPECT_THAT(links, ElementsAre("https://store/3"));
}

// An info entry is an icon, an application id and a name. "short" lacks parts, "me" is the running
// game itself, and place 9 is outside the four places; none of them may show up.
TEST_F(Promotion, ThePromoIconFeedPlacesEachBrandsAppsAndSkipsWhatIsFaulty)
{
    EditSettings().promoIconHost = server.Host();
    server.Serve("/zcp/getVrellInfo",
                 {R"({"baseUrl": "b/", "apps": [{"icon": "i", "link": "l", "name": "n"}], "loading": {
        "base_url": "c/", "info": ["a#-#org.a#A", "b#-#org.b#B", "c#-#org.c#C", "d#-#org.d#D", "short#-", "me#-#org.example.confetti#Me"],
        "fqx": {"slot": [2, 0], "high": ["me", "a"], "random": ["b", "c", "me"]},
        "tqx": {"slot": [1, 9], "high": [], "random": ["d", "short"]}}})"});
    PromoIconManager& manager = PromoIconManager::Instance();
    manager.DoInit();
    ASSERT_TRUE(StepUntil([&manager] { return manager.Ready(); }));
    EXPECT_EQ(manager.GetMoreApps().at(0).iconUri, "b/i");

    std::map<std::string, int> orders;
    // The choice is random, so it is drawn often enough to see each order. If the four are equally
    // likely, a given one stays out with a chance of 0.75 to the power of 100, about 3 in 10^13.
    for (int i = 0; i < 100; ++i) {
        std::string order;
        for (const auto& place : manager.GetLoadingPromo())
            order += place ? place->name : "-";
        ++orders[order];
    }
    // The third place is always A, the first is B or C, the second is D or empty, and no brand
    // names the fourth.
    EXPECT_THAT(orders, ElementsAre(Pair("B-A-", _), Pair("BDA-", _), Pair("C-A-", _), Pair("CDA-", _)));

    const PromoItemData first = manager.GetLoadingPromo()[2].value();
    EXPECT_EQ(first.iconUri, "c/a.png");
    Web::OpenLink(first.link);
    EXPECT_THAT(links, ElementsAre("market:details?id=org.a"));
}

/// A screen's width, and the share of its height that the detail page leaves free above and below.
struct Margins {
    int width;
    float margin;
};

// GoogleTest finds this by its name and the namespace of its argument, and uses it to print the
// parameter when a test fails.
void PrintTo(const Margins& margins, std::ostream* out)
{
    *out << margins.width << " px, " << margins.margin;
}

class DetailPageMargins : public StandInTest, public testing::WithParamInterface<Margins> {
protected:
    // The width must be known when the base is constructed. GetParam is static, so it can be
    // called before the other base exists.
    DetailPageMargins() : StandInTest(GetParam().width) {}
};

// Needs no feed, as the page is opened directly. The margin falls from 0.1 at 1440 to 0.05 at 1920
// and then stays; a straight line gives 0.0756 at 1674, within the tolerance.
TEST_P(DetailPageMargins, NarrowAsTheScreenWidensUntilItIsSixteenByNine)
{
    RunToTitle();
    CPManager::Instance().ShowRecDetail();
    Step();
    const auto* content = Shown("recdetail/content")->Need<RectTransform>();
    EXPECT_NEAR(content->AnchorMin().y, GetParam().margin, 0.001f);
    EXPECT_NEAR(content->AnchorMax().y, 1 - GetParam().margin, 0.001f);
    EXPECT_EQ(content->AnchorMin().x, 0.5f);
    EXPECT_EQ(content->AnchorMax().x, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Widths, DetailPageMargins,
                         testing::Values(Margins{1440, 0.1f}, Margins{1674, 0.075f}, Margins{1920, 0.05f},
                                         Margins{2520, 0.05f}),
                         [](const auto& shape) { return "Screen" + std::to_string(shape.param.width); });

}
}
