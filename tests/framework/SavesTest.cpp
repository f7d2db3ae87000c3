#include "engine/core/Data.h"
#include "engine/core/Files.h"
#include "framework/AssetbundleModule.h"
#include "framework/Extensions.h"
#include "framework/GameWiring.h"
#include "framework/events/GameEvents.h"
#include "framework/panels/GUIModule.h"
#include "framework/saves/PlayerManager.h"
#include "framework/saves/PuzzleManager.h"
#include "framework/saves/PuzzlePieces.h"
#include "interact/AbsTamuScene.h"
#include "interact/TamuInteractManager.h"
#include "support/Fifo.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/ManyMembers.h"
#include "support/Patience.h"

#include <FaultyDisk.h>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <locale>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace confetti {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SavesTest : public GameTest {
protected:
    void SetUp() override {}

    /// Without analytics, which would look each piece up in the content.
    void Start()
    {
        Reboot();
        GameWiring::Instance().analyticsModule = nullptr;
        RunToTitle();
    }

    static std::string KeysFile(const std::vector<int>& done)
    {
        std::vector<std::string> entries;
        for (const int key : done)
            entries.push_back(fmt::format(R"({{"e":{},"v":"1"}})", key));
        return fmt::format(R"({{"Datas":[{{"puzzles":[{}]}}]}})", fmt::join(entries, ","));
    }

    void StartWith(const std::vector<int>& doneKeys, const std::vector<int>& bag)
    {
        WriteSave("Puzzle.dat", KeysFile(doneKeys));
        WriteSave("Player.dat",
                  fmt::format(R"({{"Datas":[{{"dayTime":1,"bag":{{"BagUnitIds":[{}]}}}}]}})", fmt::join(bag, ",")));
        Start();
    }

    static const std::vector<int>& Bag() { return Player().Bag.BagUnitIds; }
    std::string PathOf(const std::string& name) const { return dataFolder.path + "/" + name; }

    void TearDown() override { FaultyDisk::Mend(); }

    /// For a first start, once what was asked of the writer is done.
    void EmptyTheDataFolder() const
    {
        Files::Settle();
        std::filesystem::remove_all(dataFolder.path);
    }

    /// As the game does when a piece flies into the bag.
    static void Find(int piece)
    {
        Puzzles().SetDone(FindPuzzlePiece(piece)->collected);
        Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, piece);
    }

    static void FindTheFrameKey() { Find(Piece::FrameKey); }

    /// As the game does when the frame key opens the lamp's box.
    static void UseTheFrameKey()
    {
        Dispatch(ZQGameEvent::UPDATE_PUZZLE_EVENT_DATA, {EPuzzleEvent::LAWN_LAMP_BOX_UNLOCKED, "1"});
        Dispatch(ZQGameEvent::PUZZLE_ITEM_USED, Piece::FrameKey);
    }

    /// Still to be found, in the bag, used: a piece is in exactly one of them.
    static int PlacesOf(const PuzzlePiece& piece)
    {
        return !Puzzles().PeekDone(piece.collected) + static_cast<int>(std::ranges::count(Bag(), piece.id)) +
               Puzzles().PeekDone(piece.used);
    }

    static int CountOf(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

TEST_F(SavesTest, AFirstStartWritesThePlayerAndNoKeys)
{
    Start();
    EXPECT_THAT(
        ReadSave("Player.dat").value(),
        testing::MatchesRegex(R"(\{"Datas":\[\{"SaveTime":"[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}",)"
                              R"("dayTime":1,"FileVersion":1,"enterGameTimes":1,"bag":\{"BagUnitIds":\[\]\},)"
                              R"("ifFirstEnterScene":1,"isOne":0,"PlayCount":1,"isloading":0\}\]\})"));
    EXPECT_FALSE(ReadSave("Puzzle.dat"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SavesTest, OnlyTheSecondStartAsksForPraise)
{
    std::vector<int> asked;
    for (int start = 1; start <= 3; ++start) {
        Reboot();
        GameWiring::Instance().analyticsModule = nullptr;
        Assets().ShowHighPraise.Add(&engine, [&asked, start] { asked.push_back(start); });
        RunToTitle();
    }
    EXPECT_THAT(asked, ElementsAre(2));
}

TEST_F(SavesTest, EveryChangeSurvivesASuddenEnd)
{
    Start();
    EXPECT_EQ(Puzzles().Item(EPuzzleEvent::FOUND_GRID_TIP), "0");
    EXPECT_FALSE(ReadSave("Puzzle.dat"));
    Dispatch(ZQGameEvent::UPDATE_PUZZLE_EVENT_DATA, {EPuzzleEvent::READYROOM_CAR_UNLOCKED, "1"});
    EXPECT_EQ(ReadSave("Puzzle.dat"), R"({"Datas":[{"puzzles":[{"e":38,"v":"0"},{"e":30,"v":"1"}]}]})");

    for (const int piece : {24, 11, 24})
        Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, piece);
    Dispatch(ZQGameEvent::PUZZLE_ITEM_USED, 24);
    Start();
    EXPECT_THAT(Bag(), ElementsAre(11, 24));
    EXPECT_TRUE(Puzzles().IsDone(EPuzzleEvent::READYROOM_CAR_UNLOCKED));

    Dispatch(EGameEvent::UPDATE_DAYTIME_STATE, 0);
    Start();
    EXPECT_FALSE(Player().IsDay());
    EXPECT_EQ(Player().enterGameTimes, 3);
}

TEST_F(SavesTest, DamagedFilesAreSetAsideWhole)
{
    const std::string damaged[] = {
        "",
        R"({"Datas":[{"SaveTime":"2025-06-21 12:00:00","dayTime":0,"enterGa)",
        "\xff\xfe\0\x01\x80 PK\x03"s,
        "[1,2]",
        R"({"Datas":7})",
        R"({"Datas":[]})",
        R"({"Datas":[3]})",
        R"({"Datas":[{"dayTime":"night","puzzles":"all","UnitID":"sofa"}]})",
        R"({"Datas":[{"bag":{"BagUnitIds":[1e99]},"puzzles":[{"e":1,"v":1}],"UnitPos":5}]})",
        std::string(100'000, '['),
    };
    int count = 0;
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.substr(0, 80));
        for (const char* name : {"Player.dat", "Puzzle.dat", "TamuSave.dat"})
            WriteSave(name, bytes);
        Start();

        const std::string suffix = ++count == 1 ? ".damaged" : fmt::format(".damaged{}", count);
        EXPECT_EQ(ReadSave("Player.dat" + suffix), bytes);
        EXPECT_EQ(ReadSave("Puzzle.dat" + suffix), bytes);
        EXPECT_FALSE(ReadSave("Puzzle.dat"));
        EXPECT_EQ(Player().enterGameTimes, 1);
        EXPECT_TRUE(Player().IsDay());

        EXPECT_THAT(QVSaveDataHandlerImpl::Instance().LoadDataFromFile().Datas, IsEmpty());
        EXPECT_EQ(ReadSave("TamuSave.dat"), bytes);
    }
    EXPECT_EQ(ReadSave("Player.dat.damaged"), damaged[0]);
}

TEST_F(SavesTest, SmallFlawsCostNothing)
{
    WriteSave("Player.dat", R"({"Datas":[{"SaveTime":12,"enterGameTimes":4,"hat":true}]})");
    WriteSave("Puzzle.dat", R"({"Datas":[{"puzzles":[{"e":30,"v":"0"},{"e":30,"v":"1"}]}]})");
    Start();
    EXPECT_EQ(Player().enterGameTimes, 5);
    EXPECT_TRUE(Puzzles().IsDone(EPuzzleEvent::READYROOM_CAR_UNLOCKED));
    EXPECT_THAT(warnings, IsEmpty());

    WriteSave("Player.dat", R"({"Datas":[{}]})");
    Start();
    EXPECT_TRUE(Player().IsDay());
}

TEST_F(SavesTest, CountsStopAtTheTopAndValuesTheGameCannotHaveWrittenAreLeftOut)
{
    constexpr int top = std::numeric_limits<int>::max();
    WriteSave("Player.dat",
              fmt::format(R"({{"Datas":[{{"dayTime":1,"enterGameTimes":{0},"isOne":{0},"PlayCount":{0}}}]}})", top));
    Start();
    Interact().Init();
    Interact().ChangeToScene(19);
    EXPECT_EQ(Player().enterGameTimes, top);
    EXPECT_EQ(Player().PlayCount, top);
    EXPECT_EQ(Player().isOne, top);
    Dispatch(EGameEvent::UPDATE_DAYTIME_STATE, 0);
    EXPECT_THAT(ReadSave("Player.dat").value(),
                HasSubstr(fmt::format(R"("enterGameTimes":{0},"bag":{{"BagUnitIds":[]}},"ifFirstEnterScene":0,)"
                                      R"("isOne":{0},"PlayCount":{0},)",
                                      top)));

    // A member whose value the game cannot have written is read as if it were absent, and the rest of the record holds.
    WriteSave("Player.dat", R"({"Datas":[{"dayTime":2,"enterGameTimes":-5,"bag":{"BagUnitIds":[11]},)"
                            R"("ifFirstEnterScene":-1,"isOne":-1,"PlayCount":-2147483648,"isloading":7}]})");
    Start();
    EXPECT_THAT(ReadSave("Player.dat").value(),
                HasSubstr(R"("dayTime":0,"FileVersion":1,"enterGameTimes":1,"bag":{"BagUnitIds":[11]},)"
                          R"("ifFirstEnterScene":0,"isOne":0,"PlayCount":1,"isloading":0})"));
    EXPECT_FALSE(Files::Exists(PathOf("Player.dat.damaged")));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SavesTest, AFailedWriteKeepsTheOldFileAndTheNextSaveTriesAgain)
{
    Start();
    const auto before = ReadSave("Player.dat");
    FaultyDisk::FailWrites("Player.dat", EIO);
    Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, 11);
    EXPECT_EQ(ReadSave("Player.dat"), before);
    Step();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Player.dat")));

    FaultyDisk::Mend();
    Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, 12);
    Start();
    EXPECT_THAT(Bag(), ElementsAre(11, 12));
}

TEST_F(SavesTest, ASaveThatCannotBeReadIsLeftWholeForTheNextStart)
{
    const struct {
        const char* file;
        int error, times;
    } cases[] = {
        // Once, as a disk's passing fault: trying again reads it.
        {"Puzzle.dat", EIO, 1},
        // For the whole run, as a failing disk.
        {"Puzzle.dat", EIO, 1000},
        // A folder copied from another account, which this user may not read.
        {"Puzzle.dat", EACCES, 1000},
        {"Player.dat", EACCES, 1000},
    };
    const std::vector<int> keys = {1, 2, 3, 4, 5, 6, 7, 8};
    for (const auto& [file, error, times] : cases) {
        SCOPED_TRACE(fmt::format("{} {} x{}", file, std::strerror(error), times));
        EmptyTheDataFolder();
        const std::string player = R"({"Datas":[{"dayTime":0,"enterGameTimes":4,"bag":{"BagUnitIds":[]}}]})";
        WriteSave("Puzzle.dat", KeysFile(keys));
        WriteSave("Player.dat", player);
        FaultyDisk::FailReads(file, error, times);
        warnings.clear();
        Start();
        const bool readAtLast = times == 1;
        EXPECT_EQ(Puzzles().IsDone(EPuzzleEvent::CATHEDRAL_WALL_KEY), readAtLast || file != "Puzzle.dat"s);
        EXPECT_EQ(Player().enterGameTimes, readAtLast || file != "Player.dat"s ? 5 : 1);

        // The child plays on, and what cannot be read is not written over.
        Find(Piece::Garter);
        FaultyDisk::Mend();
        if (!readAtLast) {
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(fmt::format("cannot read {}", PathOf(file)))));
            EXPECT_EQ(ReadSave(file), file == "Puzzle.dat"s ? KeysFile(keys) : player);
        }
        EXPECT_FALSE(Files::Exists(PathOf(file) + ".damaged"));

        Start();
        for (const int key : keys)
            EXPECT_TRUE(Puzzles().IsDone(static_cast<EPuzzleEvent>(key))) << key;
        EXPECT_FALSE(Player().IsDay());
        // The piece found while one file could not be read is in the bag and found, whichever file forgot it.
        EXPECT_TRUE(Puzzles().IsDone(EPuzzleEvent::READYROOM_GARTER_COLLECTED));
        EXPECT_THAT(Bag(), testing::Contains(Piece::Garter));
        for (const PuzzlePiece& piece : PuzzlePieces())
            EXPECT_EQ(PlacesOf(piece), 1) << piece.id;
    }
}

TEST_F(SavesTest, AWriteThatFailsOnAFullDiskIsWrittenOnceThereIsRoom)
{
    enum class Room { BeforeTheNextChange, AFewSecondsLater, AtQuit };
    const auto night = [] { Dispatch(EGameEvent::UPDATE_DAYTIME_STATE, 0); };
    const auto harp = [] { Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, Piece::Harp); };
    const struct {
        const char* change;
        std::vector<const char*> files;
        std::function<void()> make, next;
        const char *puzzles, *player;
        std::function<bool()> kept;
    } changes[] = {
        // One file alone, with nothing saved after it but what the room asks for.
        {"night", {"Player.dat"}, night, harp, nullptr, R"("dayTime":0)", [] { return !Player().IsDay(); }},
        {"frame key",
         {"Puzzle.dat", "Player.dat"},
         FindTheFrameKey,
         night,
         R"({"e":20,"v":"1"})",
         "[22]",
         [] {
             return Puzzles().IsDone(EPuzzleEvent::LAWN_PHOTOGRAPH_FRAME_KEY) && Bag() == std::vector{Piece::FrameKey};
         }},
    };
    for (const auto& [change, files, make, next, puzzles, player, kept] : changes) {
        for (const Room room : {Room::BeforeTheNextChange, Room::AFewSecondsLater, Room::AtQuit}) {
            SCOPED_TRACE(fmt::format("{}, room {}", change, static_cast<int>(room)));
            EmptyTheDataFolder();
            Start();
            Files::Settle();
            testing::internal::CaptureStderr();
            for (const char* file : files)
                FaultyDisk::FailWrites(file, ENOSPC);
            make();
            Wait(4 * Files::RetrySeconds);
            EXPECT_THAT(ReadSave("Player.dat").value_or(""), Not(HasSubstr(player)));

            FaultyDisk::Mend();
            if (room == Room::BeforeTheNextChange)
                next();
            else if (room == Room::AFewSecondsLater)
                Wait(Files::RetrySeconds + 0.1f);
            else
                Reboot();
            if (puzzles) {
                EXPECT_THAT(ReadSave("Puzzle.dat").value_or(""), HasSubstr(puzzles));
            }
            EXPECT_THAT(ReadSave("Player.dat").value_or(""), HasSubstr(player));

            // Said once for each file, however often it was tried, and once more as each is written.
            Step();
            const std::string said = testing::internal::GetCapturedStderr();
            for (const char* file : files) {
                EXPECT_EQ(CountOf(said, fmt::format("cannot write {}: No space left on device", PathOf(file))), 1)
                    << said;
                EXPECT_EQ(CountOf(said, fmt::format("{} is written after all", PathOf(file))), 1) << said;
            }
            EXPECT_EQ(CountOf(said, "is not written"), 0) << said;

            Start();
            EXPECT_TRUE(kept());
        }
    }
}

TEST_F(SavesTest, AFirstTryThatFailsAsTheGameEndsIsTriedOnceMore)
{
    Start();
    Files::Settle();
    FaultyDisk::FailSyncs("Player.dat", EIO, std::chrono::milliseconds(500));
    Dispatch(EGameEvent::UPDATE_DAYTIME_STATE, 0);
    // The game ends while the disk takes its time to fail the one try; the disk is sound again by then.
    const auto temporary = [this] {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path))
            if (entry.path().filename().string().starts_with("Player.dat.") && entry.path().extension() == ".tmp")
                return true;
        return false;
    };
    for (const auto until = std::chrono::steady_clock::now() + Patience;
         !temporary() && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    FaultyDisk::Mend();
    Reboot();
    EXPECT_THAT(ReadSave("Player.dat").value_or(""), HasSubstr(R"("dayTime":0)"));
}

TEST_F(SavesTest, APieceIsInOnePlaceWhicheverFileTheDiskDidNotTake)
{
    const PuzzlePiece& frameKey = *FindPuzzlePiece(Piece::FrameKey);
    for (const char* failing : {"Puzzle.dat", "Player.dat"}) {
        for (const bool used : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", failing, used ? "used" : "found"));
            EmptyTheDataFolder();
            Start();
            if (used)
                FindTheFrameKey();
            Files::Settle();
            FaultyDisk::FailWrites(failing, ENOSPC);
            used ? UseTheFrameKey() : FindTheFrameKey();
            // It dies with the disk still full, so that the other file is all that changed.
            Reboot();
            FaultyDisk::Mend();
            RunToTitle();
            EXPECT_EQ(PlacesOf(frameKey), 1);
            EXPECT_EQ(Puzzles().IsDone(frameKey.collected), true);

            // What the start mended is on the disk.
            Start();
            EXPECT_EQ(PlacesOf(frameKey), 1);
        }
    }
}

TEST_F(SavesTest, NothingOnTheGamesThreadWaitsForTheDisk)
{
    Start();
    Gui().ClosePanel(UIPanelID::Init, EUIpanelCloseType::Dispose);
    {
        const FaultyDisk::Hold slowDisk;
        Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, Piece::Harp);
        Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, Piece::Flute);
        ASSERT_TRUE(StepUntil([] { return FaultyDisk::Hold::Waiting() > 0; }));
        ASSERT_EQ(FaultyDisk::Hold::Waiting(), 1);

        // The newest save is read as it will be on the disk.
        PlayerManager::Instance().LoadPlayerData();
        EXPECT_THAT(Bag(), ElementsAre(Piece::Harp, Piece::Flute));
        Interact().Init();
        Interact().ChangeToScene(19);
        Wait(1);
        EXPECT_EQ(Interact().CurScene()->Id(), 19);
        EXPECT_EQ(FaultyDisk::Hold::Waiting(), 1);
    }
    EXPECT_FALSE(FaultyDisk::Hold::RanOut());
    EXPECT_THAT(ReadSave("Player.dat").value(), HasSubstr("[13,12]"));
}

TEST_F(SavesTest, TheGameStartsWithoutAFolderToWriteTo)
{
    ASSERT_EQ(rmdir(dataFolder.path.c_str()), 0);
    ASSERT_TRUE(Files::Write(dataFolder.path, "a file is in the way"));
    Start();
    EXPECT_EQ(Player().enterGameTimes, 1);
    Files::Settle();
    Step();
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("cannot write")));
}

TEST_F(SavesTest, APipeInThePlaceOfASaveOrItsTemporaryHoldsUpNothing)
{
    const struct {
        const char *pipe, *written;
    } cases[] = {
        // Left as it is: what is there may be the player's own, and nothing is written over it.
        {"Player.dat", "Puzzle.dat"},
        {"Puzzle.dat", "Player.dat"},
        // Left at the temporary's old fixed name, and swept up at the start.
        {"Player.dat.tmp", "Player.dat"},
    };
    for (const auto& [pipe, written] : cases) {
        SCOPED_TRACE(pipe);
        EmptyTheDataFolder();
        ASSERT_EQ(mkdir(dataFolder.path.c_str(), 0700), 0);
        const Fifo fifo(PathOf(pipe));
        warnings.clear();
        Start();
        Find(Piece::Garter);
        EXPECT_THAT(ReadSave(written).value_or(""),
                    HasSubstr(written == "Player.dat"s ? "[25]" : R"({"e":31,"v":"1"})"));
        struct stat status {};
        const bool isPipe = lstat(PathOf(pipe).c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
        if (pipe == "Player.dat.tmp"s) {
            EXPECT_FALSE(isPipe);
            EXPECT_THAT(warnings, IsEmpty());
        } else {
            EXPECT_TRUE(isPipe);
            EXPECT_THAT(warnings,
                        ElementsAre(fmt::format("cannot read {}: it is not a regular file; playing on without "
                                                "it, and leaving it for the next start",
                                                PathOf(pipe))));
        }
        // The game ends as quickly as ever.
        Reboot();
        EXPECT_FALSE(fifo.LetGo());
    }
}

TEST_F(SavesTest, TheStartSweepsUpTheTemporariesOfWritesThatDied)
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const struct {
        std::string name;
        bool swept;
        bool old = false;
    } leftovers[] = {
        // The old fixed name, which stayed after a kill until the next write of that very file.
        {"Puzzle.dat.tmp", true},
        {"preferences.json.tmp", true},
        {fmt::format("Puzzle.dat.{}.0badf00d.tmp", gone), true},
        // Of a game of the same number as this one, which has written nothing yet.
        {fmt::format("Player.dat.{}.12345678.tmp", getpid()), true},
        // A live game's may be a write under way, unless it is long untouched.
        {"Puzzle.dat.1.12345678.tmp", false},
        {"Puzzle.dat.1.9abcdef0.tmp", true, true},
        // In a cache's folder below, where this game's other writers may be at work already.
        {fmt::format("cache/index.dat.{}.0badf00d.tmp", gone), true},
        {fmt::format("cache/index.dat.{}.12345678.tmp", getpid()), false},
        // Not of the pattern.
        {"notes.tmp", false},
        {"Player.dat.1.xyz.tmp", false},
    };
    for (const auto& leftover : leftovers) {
        ASSERT_TRUE(Files::Write(PathOf(leftover.name), "left"));
        if (leftover.old)
            std::filesystem::last_write_time(PathOf(leftover.name),
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    }
    // A folder is nobody's temporary.
    ASSERT_EQ(mkdir(PathOf("Player.dat.tmp").c_str(), 0700), 0);
    Start();
    Files::Settle();
    for (const auto& [name, swept, old] : leftovers)
        EXPECT_EQ(Files::Exists(PathOf(name)), !swept) << name;
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("Player.dat.tmp")));
    EXPECT_THAT(ReadSave("Player.dat").value_or(""), HasSubstr(R"("enterGameTimes":1)"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SavesTest, AHugeSaveIsSetAsideUnread)
{
    for (const char* file : {"Player.dat", "Puzzle.dat"}) {
        SCOPED_TRACE(file);
        EmptyTheDataFolder();
        StartWith({1, 2}, {11});
        std::uint64_t before = BytesRead();
        Start();
        const std::uint64_t ordinary = BytesRead() - before;

        // Of nothing but zeros, which takes no room on the disk.
        constexpr std::uintmax_t huge = 300 << 20;
        Files::Settle();
        std::filesystem::resize_file(PathOf(file), huge);
        warnings.clear();
        before = BytesRead();
        Start();
        EXPECT_LT(BytesRead() - before, ordinary + (16 << 20));
        EXPECT_THAT(warnings, testing::Contains(
                                  HasSubstr(fmt::format("{} is damaged, being larger than any save", PathOf(file)))));
        EXPECT_EQ(std::filesystem::file_size(PathOf(file) + ".damaged"), huge);
        EXPECT_EQ(Player().enterGameTimes, file == "Player.dat"s ? 1 : 3);
    }
}

TEST_F(SavesTest, AFileAtTheLargestSizeReadLosesNoKeyThatTheGameKnows)
{
    constexpr std::size_t largest = 4 << 20;
    const std::string head = R"({"Datas":[{"puzzles":[{"e":20,"v":"1"})", tail = "]}]}";
    // A key that this game does not have, or one of its own with a value that it cannot have written, fills the rest.
    const std::vector<std::string> fillings = {
        [&] {
            std::string entries;
            for (int key = 1000; head.size() + entries.size() + tail.size() < largest - 40; ++key)
                entries += fmt::format(R"(,{{"e":{},"v":"1"}})", key);
            return entries;
        }(),
        fmt::format(R"(,{{"e":30,"v":"{}"}})", std::string(largest - 100, '1')),
    };
    for (const std::string& filling : fillings) {
        SCOPED_TRACE(filling.substr(0, 40));
        EmptyTheDataFolder();
        std::string file = head + filling + tail;
        ASSERT_LE(file.size(), largest);
        file.resize(largest, ' ');
        WriteSave("Puzzle.dat", file);
        warnings.clear();
        Start();
        EXPECT_TRUE(Puzzles().IsDone(EPuzzleEvent::LAWN_PHOTOGRAPH_FRAME_KEY));
        EXPECT_FALSE(Puzzles().IsDone(EPuzzleEvent::READYROOM_CAR_UNLOCKED));

        // Every key there is, each written as soon as it is set.
        for (int key = 1; PuzzleManager::Knows(static_cast<EPuzzleEvent>(key)); ++key)
            Puzzles().SetDone(static_cast<EPuzzleEvent>(key));
        for (int start = 1; start <= 2; ++start) {
            Start();
            for (int key = 1; PuzzleManager::Knows(static_cast<EPuzzleEvent>(key)); ++key)
                EXPECT_TRUE(Puzzles().IsDone(static_cast<EPuzzleEvent>(key))) << key << " at start " << start;
        }
        EXPECT_LT(ReadSave("Puzzle.dat").value_or("").size(), 1000u);
        EXPECT_FALSE(Files::Exists(PathOf("Puzzle.dat.damaged")));
        EXPECT_THAT(warnings, IsEmpty());
    }
}

TEST_F(SavesTest, ASaveOfManyMembersIsReadAsFastAsItsBytes)
{
    // About a megabyte of either beside the player's own members, which are all that the game reads of it.
    const auto secondsToStartWith = [this](const std::string& rest) {
        Files::Settle();
        WriteSave("Player.dat", fmt::format(R"({{"Datas":[{{"dayTime":1,"enterGameTimes":4,{}}}]}})", rest));
        const double seconds = ManyMembers::SecondsOf([this] { Start(); });
        EXPECT_EQ(Player().enterGameTimes, 5);
        return seconds;
    };
    const double ordinary = secondsToStartWith(fmt::format(R"("later": [{}])", ManyMembers::EmptyObjects(1 << 20)));
    const double many = secondsToStartWith(ManyMembers::Members(1 << 20));
    std::printf("to the title with a megabyte of members: %.3f s, against %.3f s\n", many, ordinary);
    EXPECT_LT(many, ordinary * ManyMembers::MostSlower);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SavesTest, ADiskSlowToFailASyncHoldsUpNeitherAnotherFileNorTheQuit)
{
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::seconds oneTry(3);
    Start();
    FaultyDisk::FailSyncs("Puzzle.dat", EIO, oneTry);
    // The bag's write was asked while the key's first try was under way: it waits for that try, and not for another.
    auto start = Clock::now();
    FindTheFrameKey();
    const auto inTheBag = [this] {
        return Files::Read(PathOf("Player.dat")).value_or("").find(fmt::format("[{}]", Piece::FrameKey)) !=
               std::string::npos;
    };
    while (!inTheBag() && Clock::now() - start < 20 * oneTry)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LT(Clock::now() - start, oneTry * 3 / 2);
    // The game plays on while the disk takes its time.
    for (const auto until = Clock::now() + 20 * oneTry; warnings.empty() && Clock::now() < until; Step())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr(fmt::format("cannot write {}: Input/output error", PathOf("Puzzle.dat")))));
    // Each of these seconds of play asks for a try of what failed.
    Wait(5 * Files::RetrySeconds);

    // Newer bytes of the failing file take the place of the older in its one try, rather than each having its own.
    start = Clock::now();
    for (const EPuzzleEvent key :
         {EPuzzleEvent::READYROOM_CAR_UNLOCKED, EPuzzleEvent::CATHEDRAL_WALL_KEY, EPuzzleEvent::FOUND_GRID_TIP})
        Dispatch(ZQGameEvent::UPDATE_PUZZLE_EVENT_DATA, {key, "1"});
    Dispatch(EGameEvent::UPDATE_DAYTIME_STATE, 0);
    const auto night = [this] {
        return Files::Read(PathOf("Player.dat")).value_or("").find(R"("dayTime":0)") != std::string::npos;
    };
    while (!night() && Clock::now() - start < 20 * oneTry)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LT(Clock::now() - start, 2 * oneTry);

    start = Clock::now();
    testing::internal::CaptureStderr();
    Reboot();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LT(Clock::now() - start, 2 * oneTry);
    EXPECT_THAT(said, HasSubstr(fmt::format("{} is not written", PathOf("Puzzle.dat"))));
    FaultyDisk::Mend();
}

TEST_F(SavesTest, ADamagedFileThatCouldNotBeRenamedIsNotOverwrittenLater)
{
    Start();
    WriteSave("Player.dat", "cut sho");

    // No folder is closed to root, so root becomes nobody for a moment.
    const uid_t user = geteuid();
    chmod(dataFolder.path.c_str(), 0555);
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    PlayerManager::Instance().LoadPlayerData();
    PlayerManager::Instance().Save2Local();
    ASSERT_EQ(seteuid(user), 0);
    chmod(dataFolder.path.c_str(), 0700);
    EXPECT_EQ(ReadSave("Player.dat"), "cut sho");

    Dispatch(ZQGameEvent::PUZZLE_ITEM_COLLECTED, 11);
    EXPECT_EQ(ReadSave("Player.dat.damaged"), "cut sho");
    EXPECT_THAT(ReadSave("Player.dat").value(), HasSubstr("[11]"));
}

TEST_F(SavesTest, SavesCutBetweenTheKeyAndTheBagAreMended)
{
    const struct {
        int piece, collected, used;
    } pieces[] = {{11, 1, 8},   {12, 2, 9},   {13, 3, 10},  {14, 4, 11},  {15, 5, 6},   {16, 7, 14},
                  {17, 36, 13}, {18, 21, 16}, {19, 33, 17}, {20, 37, 15}, {21, 34, 18}, {22, 20, 23},
                  {23, 22, 21}, {24, 24, 26}, {25, 31, 25}, {26, 32, 27}, {27, 29, 28}};
    for (const auto [piece, collected, used] : pieces) {
        SCOPED_TRACE(piece);
        StartWith({collected}, {});
        EXPECT_THAT(Bag(), ElementsAre(piece));
        EXPECT_THAT(ReadSave("Player.dat").value(), HasSubstr(fmt::format("[{}]", piece)));

        StartWith({collected, used}, {piece, piece});
        // Using the lamp is what earns the lawn's diamond.
        EXPECT_EQ(Bag(), piece == 23 ? std::vector{18} : std::vector<int>{});
    }
}

TEST_F(SavesTest, WhatAnyFileStillShowsLeavesEveryPieceInOnePlace)
{
    const struct {
        std::vector<int> keys, bag, mended;
    } cases[] = {
        // Puzzle.dat is gone, and the lawn's diamond is in the bag: the lamp was used for it, so it was found.
        {{}, {Piece::LawnDiamond}, {Piece::LawnDiamond}},
        // Only the key that the lamp was used is left, which is also the one that the diamond was found.
        {{21}, {}, {Piece::LawnDiamond}},
        // The diamond set in the cage was found, and so was the lamp that it was had for.
        {{16}, {}, {}},
        // An older save's bag holds a piece twice, once it is used, or holds what is no piece.
        {{20}, {22, 22}, {22}},
        {{20, 23}, {22, 22}, {}},
        {{}, {12, 999, 11, 12}, {12, 11}},
    };
    for (const auto& [keys, bag, mended] : cases) {
        SCOPED_TRACE(fmt::format("keys {}, bag {}", fmt::join(keys, " "), fmt::join(bag, " ")));
        EmptyTheDataFolder();
        StartWith(keys, bag);
        // What the start mended is on the disk, and the next start finds nothing to mend.
        for (const bool again : {false, true}) {
            if (again)
                Start();
            EXPECT_EQ(Bag(), mended);
            for (const PuzzlePiece& piece : PuzzlePieces())
                EXPECT_EQ(PlacesOf(piece), 1) << piece.id;
        }
    }
}

TEST_F(SavesTest, MendingOpensAFullCageAndOtherwiseLeavesSoundSavesAlone)
{
    // Every diamond found and set, and the lamp that the lawn's diamond was had for.
    std::vector<int> cage = {static_cast<int>(EPuzzleEvent::LAWN_LAMP_COLLECTED)};
    for (const PuzzlePiece& piece : PuzzlePieces())
        if (piece.IsDiamond())
            cage.insert(cage.end(), {static_cast<int>(piece.collected), static_cast<int>(piece.used)});
    StartWith(cage, {});
    std::vector<int> opened = cage;
    opened.push_back(static_cast<int>(EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED));
    EXPECT_EQ(ReadSave("Puzzle.dat"), KeysFile(opened));

    // One diamond short, with two instruments in the bag.
    std::vector<int> sound = {1, 2};
    sound.insert(sound.end(), cage.begin(), cage.end() - 2);
    StartWith(sound, {12, 11});
    EXPECT_THAT(Bag(), ElementsAre(12, 11));
    const std::string spacedOut = KeysFile(sound) + "\n";
    WriteSave("Puzzle.dat", spacedOut);
    Start();
    EXPECT_EQ(ReadSave("Puzzle.dat"), spacedOut);
}

/// Few machines have such a locale installed, so the test compiles one.
class DecimalComma {
public:
    DecimalComma()
    {
        Files::Write(folder.path + "/charmap", "CHARMAP\n<U0000>..<U007F> \\x00\nEND CHARMAP\n");
        Files::Write(folder.path + "/source",
                     "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n");
        // It complains of all the categories that are left out, so its status says nothing.
        std::ignore = std::system(
            fmt::format("cd '{}' && localedef -c -f ./charmap -i ./source ./comma 2>/dev/null", folder.path).c_str());
        setenv("LOCPATH", folder.path.c_str(), 1);
        std::locale::global(std::locale(std::locale::classic(), new StreamPunctuation));
        std::setlocale(LC_NUMERIC, "comma");
    }

    ~DecimalComma() { std::locale::global(std::locale::classic()); }

private:
    struct StreamPunctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    TemporaryFolder folder;
};

TEST_F(SavesTest, NumbersAreTheSameUnderADecimalComma)
{
    const DecimalComma locale;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    WriteSave("Player.dat", R"({"Datas":[{"enterGameTimes":1233}]})");
    WriteSave("TamuSave.dat", R"({"Datas":[{"UnitID":11078,"UnitPos":"1.50;-2.25;0.00"}]})");
    Start();
    EXPECT_THAT(ReadSave("Player.dat").value(), HasSubstr(R"("enterGameTimes":1234,)"));
    const TamuUnitSaveData unit = QVSaveDataHandlerImpl::Instance().LoadDataFromFile().Datas.at(0);
    EXPECT_EQ(String2Vec3(unit.UnitPos), Vec3(1.5f, -2.25f, 0));
    EXPECT_EQ(Vector2ConfigVal(Vec3(1234.5f, -2, 0.126f), 2), "1234.50;-2.00;0.13");
    EXPECT_EQ(Data::Parse("[1.5]")[0].Float(), 1.5f);
}

}
}
