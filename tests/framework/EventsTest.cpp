/*
 * Checks in which order an event reaches its handlers, who is left out of a dispatch under way,
 * and how answers to a question are weighed. Handlers belong to an owner, and StopListening or the
 * owner's expiry ends them. The Listener writes down what it hears, so a single string shows both
 * order and number of calls.
 */
#include "framework/events/GameEvents.h"
#include "support/EngineTest.h"

namespace confetti {
namespace {

using EventsTest = EngineTest;

// Has a handler for each way to take a payload: not at all, as one value, or spread over
// parameters.
struct Listener : Object {
    void Plain() { heard += "plain "; }
    void Whole(const DKValue<int, int>& scenes) { heard += std::to_string(scenes.key) + " "; }
    void Elements(int, int to) { heard += std::to_string(to) + " "; }

    std::string heard;
};

// Plain is registered first but heard last. Of the payload {11, 12}, Whole notes the key, 11, and
// Elements the second element, 12.
TEST_F(EventsTest, HandlersThatTakeThePayloadRunFirst)
{
    Listener listener;
    Listen(EGameEvent::ON_SCENE_START_TO_HIDE, &listener, &Listener::Plain);
    Listen(EGameEvent::ON_SCENE_START_TO_HIDE, &listener, &Listener::Whole);
    Listen(EGameEvent::ON_SCENE_START_TO_HIDE, &listener, &Listener::Elements);
    Dispatch(EGameEvent::ON_SCENE_START_TO_HIDE, {11, 12});
    EXPECT_EQ(listener.heard, "11 12 plain ");

    StopListening(&listener);
    Dispatch(EGameEvent::ON_SCENE_START_TO_HIDE, {13, 14});
    EXPECT_EQ(listener.heard, "11 12 plain ");
}

TEST_F(EventsTest, ADispatchSkipsTheNewAndTheDead)
{
    Listener newcomer, victim;
    Listen(ZQGameEvent::SHOW_BIGMAP, &engine, [&] {
        // This runs in the middle of the dispatch, and again in the second one, where the
        // newcomer's further registration must not be heard either.
        Listen(ZQGameEvent::SHOW_BIGMAP, &newcomer, &Listener::Plain);
        victim.Expire();
    });
    Listen(ZQGameEvent::SHOW_BIGMAP, &victim, &Listener::Plain);
    Dispatch(ZQGameEvent::SHOW_BIGMAP);
    EXPECT_EQ(newcomer.heard + victim.heard, "");
    Dispatch(ZQGameEvent::SHOW_BIGMAP);
    EXPECT_EQ(newcomer.heard, "plain ");
}

TEST_F(EventsTest, AQuestionNeedsAYesAndNoNo)
{
    constexpr auto question = ZQGameEvent::HOTEL_WATERPOOL_PETAL;
    constexpr auto silent = std::nullopt;
    // A silent answer counts neither way, so silence alone is refused just as no answer at all is.
    const std::pair<std::vector<std::optional<bool>>, bool> cases[] = {
        {{}, false}, {{silent}, false}, {{true, silent, true}, true}, {{true, false}, false}, {{false, true}, false}};
    for (const auto& [answers, verdict] : cases) {
        // A new owner for each case keeps the answers of one from weighing in the next.
        Listener owner;
        std::size_t asked = 0;
        Listen(question, &owner, &Listener::Plain);
        for (const std::optional<bool> answer : answers)
            Answer(question, &owner, [&asked, answer](TamuIndex, int, Collider2D*) { return ++asked, answer; });

        EXPECT_EQ(Ask(question, {}), verdict);
        Dispatch(question, {});
        // The count spans both calls. One run per answerer fits an Ask that goes on past a no, and
        // a Dispatch that puts the question to nobody; plain listeners hear both.
        EXPECT_EQ(asked, answers.size());
        EXPECT_EQ(owner.heard, "plain plain ");
    }
}

}
}
