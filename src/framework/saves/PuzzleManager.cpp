/*
 * Stores a text value for each puzzle key and saves after each SetItem. The values lie in entries,
 * in the form in which they are saved, and places maps a key to its index there; Entry is the one
 * place that adds to both, which keeps them in step.
 */
#include "framework/saves/PuzzleManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/events/GameEvents.h"

namespace confetti {

PuzzleManager::PuzzleManager()
{
    Listen(ZQGameEvent::UPDATE_PUZZLE_EVENT_DATA, this, [this](EPuzzleEvent key, const std::string& value) {
        Log::Debug("puzzle key {} = {}", static_cast<int>(key), value);
        SetItem(key, value);
    });
}

PuzzleManager& PuzzleManager::Instance()
{
    return Engine::System<PuzzleManager>();
}

std::string PuzzleManager::Item(EPuzzleEvent key)
{
    return Entry(key);
}

void PuzzleManager::SetItem(EPuzzleEvent key, const std::string& value)
{
    Entry(key) = value;
    Save2Local();
}

bool PuzzleManager::PeekDone(EPuzzleEvent key) const
{
    const auto found = places.find(static_cast<int>(key));
    return found != places.end() && entries[found->second].v == VAL_TRUE;
}

void PuzzleManager::LoadPlayerData()
{
    // Both are cleared together, since the indexes in places mean nothing without entries.
    entries.clear();
    places.clear();
    const PuzzleLocalData file = PuzzleSaveDataHandlerImpl::Instance().LoadDataFromFile();
    if (file.Datas.empty())
        return;
    // An entry whose key or value the game cannot have written is read as if it were absent.
    for (const auto& [key, value] : file.Datas.front().puzzles)
        if (Knows(static_cast<EPuzzleEvent>(key)) && !value.empty())
            Entry(static_cast<EPuzzleEvent>(key)) = value;
}

void PuzzleManager::Save2Local() const
{
    PuzzleSaveDataHandlerImpl::Instance().SaveToFile({{PuzzleSaveData{entries}}});
}

std::string& PuzzleManager::Entry(EPuzzleEvent key)
{
    // The size before the push is the index the new entry will get: with 3 entries, a new key maps
    // to 3 and lands in entries[3]. The reference returned holds only until another new key makes
    // the vector grow.
    const auto [place, isNew] = places.try_emplace(static_cast<int>(key), entries.size());
    if (isNew)
        entries.push_back({static_cast<int>(key), VAL_FALSE});
    return entries[place->second].v;
}

}
