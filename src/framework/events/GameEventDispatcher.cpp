/*
 * Routes each event id to its own channel of three signals. Callbacks are added to them under an
 * owner, by which they are also removed. dispatch runs the data listeners with an untyped payload
 * pointer and then the plain ones; dispatchVal first collects a verdict from the answering ones.
 * The id indexes the channel array directly, so it must lie in 0 to 167.
 */
#include "framework/events/GameEventDispatcher.h"

#include "engine/core/Engine.h"

namespace confetti {

struct GameEventDispatcher::Channel {
    Signal<> plain;
    Signal<const void*> data;
    /// Each folds its answer into the verdict so far.
    Signal<const void*, std::optional<bool>&> answering;
};

GameEventDispatcher::GameEventDispatcher() : channels(std::make_unique<Channel[]>(EventCount)) {}

GameEventDispatcher::~GameEventDispatcher() = default;

GameEventDispatcher& GameEventDispatcher::Instance()
{
    return Engine::System<GameEventDispatcher>();
}

void GameEventDispatcher::addPlainListener(int id, const Object* owner, std::function<void()> listener)
{
    channels[id].plain.Add(owner, std::move(listener));
}

void GameEventDispatcher::addDataListener(int id, const Object* owner, std::function<void(const void*)> listener)
{
    channels[id].data.Add(owner, std::move(listener));
}

void GameEventDispatcher::addAnsweringListener(int id, const Object* owner,
                                               std::function<std::optional<bool>(const void*)> listener)
{
    // Yes then no gives true && false, so false, and a later yes cannot turn it back. An answer of
    // nullopt leaves the verdict untouched.
    channels[id].answering.Add(owner, [ask = std::move(listener)](const void* payload, std::optional<bool>& verdict) {
        if (const std::optional<bool> answer = ask(payload))
            verdict = verdict.value_or(true) && *answer;
    });
}

void GameEventDispatcher::removeEventListener(int id, const Object* owner)
{
    channels[id].plain.Remove(owner);
    channels[id].data.Remove(owner);
    channels[id].answering.Remove(owner);
}

void GameEventDispatcher::removeEventListeners(const Object* owner)
{
    for (int id = 0; id < EventCount; ++id)
        removeEventListener(id, owner);
}

void GameEventDispatcher::dispatch(int id, const void* payload)
{
    channels[id].data(payload);
    channels[id].plain();
}

bool GameEventDispatcher::dispatchVal(int id, const void* payload)
{
    std::optional<bool> verdict;
    channels[id].answering(payload, verdict);
    // The other listeners hear the event whatever the verdict is, and cannot change it.
    dispatch(id, payload);
    return verdict.value_or(false);
}

}
