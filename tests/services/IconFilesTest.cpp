#include "services/promotion/IconFiles.h"
#include "support/CacheProbe.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <atomic>
#include <thread>

namespace confetti {
namespace {

/// Counts the copies of it that are made or let go on any thread but the one that made it, as a Ref that a callback
/// holds would count its object's holders there. A move counts nothing, as it counts nothing for a Ref.
class Witness {
public:
    explicit Witness(std::atomic<int>& away) : away(&away) {}
    Witness(const Witness& other) : away(other.away), home(other.home) { Note(); }
    Witness(Witness&& other) noexcept : away(std::exchange(other.away, nullptr)), home(other.home) {}
    Witness& operator=(const Witness&) = delete;
    ~Witness()
    {
        if (away)
            Note();
    }

private:
    void Note() const
    {
        if (std::this_thread::get_id() != home)
            ++*away;
    }

    std::atomic<int>* away;
    std::thread::id home = std::this_thread::get_id();
};

TEST(IconFiles, WhatACallbackHoldsIsCopiedAndLetGoOnlyOnTheGamesThreadHoweverTheWriteEnds)
{
    enum class End { Answered, EngineEndsBeforeTheAnswer, DroppedUnrunBehindABusyWriter };
    for (const auto& [end, name] : {std::pair{End::Answered, "answered"},
                                    {End::EngineEndsBeforeTheAnswer, "the engine ends before the answer"},
                                    {End::DroppedUnrunBehindABusyWriter, "dropped unrun behind a busy writer"}}) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        std::atomic<int> away = 0;
        std::optional<bool> written;
        std::optional<Job<void>> busy;
        {
            Engine engine({.resourceFolder = TestResources(), .dataFolder = folder.path});
            if (end == End::DroppedUnrunBehindABusyWriter)
                busy.emplace(CacheProbe::HoldIconFiles());
            IconFiles::Write(folder.path + "/icon", std::make_shared<const std::string>("bytes"),
                             [&written, witness = Witness(away)](bool done) { written = done; });
            if (end == End::Answered)
                EXPECT_TRUE(StepUntil([&written] { return written.has_value(); }));
            else if (end == End::EngineEndsBeforeTheAnswer)
                CacheProbe::SettleIconFiles();
        }
        EXPECT_EQ(away, 0);
        EXPECT_EQ(written, end == End::Answered ? std::optional(true) : std::nullopt);
    }
}

}
}
