/*
 * Collects the sound entries of all YAML files, settles their ids one by one, then renders them in
 * parallel, going through a cache keyed by the recipe's text. A refused recipe leaves its sound in
 * the list with its id, so names that refer to it still resolve.
 */
#include "bake/sound/SoundStage.h"

#include "bake/Bake.h"
#include "bake/Parallel.h"
#include "bake/sound/Studio.h"

namespace confetti::bake {

namespace {

/// Above every id that code names.
constexpr int FirstFreeId = 90001;

/// Gives out free ids to the sounds without one. An id of 0 is an id like any other: code may name it.
void GiveIds(std::vector<Sound>& sounds, Diagnostics& diagnostics)
{
    // Points into the vector, which must not grow while this is in use.
    std::map<int, const Sound*> taken;
    for (Sound& sound : sounds) {
        Checked(diagnostics, [&] {
            if (const Value& voice = sound.entry["voice"])
                sound.voiceId = voice.Int();
            const Value& id = sound.entry["id"];
            if (!id)
                return;
            sound.id = id.Int();
            if (const auto [first, isNew] = taken.emplace(sound.id, &sound); !isNew)
                id.Refuse("sound id {} is already used at {}", sound.id, first->second->entry.place.Text());
        });
    }
    int next = FirstFreeId;
    for (Sound& sound : sounds) {
        // Being the registered owner counts, not having a nonzero id. The later of two sounds with
        // the same id therefore gets a free one as well.
        if (taken.contains(sound.id) && taken.at(sound.id) == &sound)
            continue;
        while (taken.contains(next))
            ++next;
        sound.id = next++;
    }
}

}

std::vector<Sound> BakeSounds(Bake& bake)
{
    std::vector<Sound> sounds;
    for (Value& entry : Value::EntriesOf(bake.yamlFiles, "sounds", bake.diagnostics)) {
        const std::string path = entry.folder.empty() ? entry.key : entry.folder + '/' + entry.key;
        sounds.push_back({std::move(entry), path});
    }
    GiveIds(sounds, bake.diagnostics);

    ParallelFor(sounds.size(), [&](size_t i) {
        Checked(bake.diagnostics, [&] {
            const Recipe recipe(sounds[i].entry);
            const auto render = [&] { return Studio(recipe).Record(); };
            bake.output.Write(sounds[i].path + ".ogg", bake.cache.Get(Cache::Key("sound", recipe.Text()), render));
        });
    });
    return sounds;
}

}
