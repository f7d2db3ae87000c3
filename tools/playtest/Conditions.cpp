/*
 * Answers a script's questions about the running game. Judge strips an optional "not", finds the
 * condition by name in a table and runs its function, which reads its arguments from the words and
 * returns a Verdict: whether the condition holds, and what is really the case. Some functions
 * throw a Failure instead when the question cannot be put at all, as when there is no doll to have
 * a pose. CountLogged stands apart from the table and reads the analytics files rather than the
 * live game.
 */
#include "Conditions.h"

#include "Soundness.h"
#include "Target.h"
#include "Units.h"
#include "config/Settings.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Data.h"
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "framework/audio/AudioModule.h"
#include "framework/panels/GUIModule.h"
#include "framework/saves/PlayerManager.h"
#include "framework/saves/PuzzlePieces.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/AbsTamuScene.h"
#include "interact/UnitMotion.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace confetti::playtest {
namespace {

Verdict Panel(Stage&, Words& words)
{
    const auto* gui = Engine::Find<GUIModule>();
    const std::string top(gui && !gui->PanelStack().empty() ? gui->GetPanelNameByID(gui->CurShowPanelID())
                                                            : "no panel");
    return {top == words.Text(), top};
}

Verdict Key(Stage&, Words& words)
{
    const auto key = static_cast<EPuzzleEvent>(words.Int());
    const auto* puzzles = Engine::Find<PuzzleManager>();
    // Without a puzzle manager the key counts as not done, rather than as a failure.
    const bool done = puzzles && puzzles->PeekDone(key);
    return {done, done ? "\"1\"" : "\"0\""};
}

Verdict Bag(Stage&, Words& words)
{
    // A multiset, as the order in the bag does not matter but duplicates do: "5 3 3" matches a bag
    // of 3, 3, 5, and "3 5" does not. No numbers at all stand for an empty bag.
    std::multiset<int> expected;
    while (!words.AtEnd())
        expected.insert(words.Int());
    const auto* player = Engine::Find<PlayerManager>();
    if (!player)
        throw Failure("expected a bag, found the saves not loaded yet");
    const std::vector<int>& bag = player->playerData.Bag.BagUnitIds;
    return {expected == std::multiset<int>(bag.begin(), bag.end()), fmt::format("{}", bag)};
}

Verdict Pieces(Stage&, Words&)
{
    const std::optional<std::string> misplaced = MisplacedPiece();
    return {!misplaced, misplaced.value_or("each piece in one place")};
}

Verdict Shown(Stage&, Words& words)
{
    const Target target(words.Text());
    return {target.IsShown(), !target.Exists() ? "nothing of that name" : target.IsShown() ? "it shown" : "it hidden"};
}

Verdict Touchable(Stage&, Words& words)
{
    const bool hit = Target(words.Text()).Aim().has_value();
    return {hit, hit ? "that a finger can hit it" : "that no finger can hit it"};
}

Verdict Sound(Stage& stage, Words& words)
{
    // Looks in the stage's own collection of sounds, where Hear asks the audio module what is
    // playing at this moment with a volume above zero.
    return {stage.sounds.contains(words.Int()), fmt::format("the sounds {}", stage.sounds)};
}

Verdict Hear(Stage&, Words& words)
{
    std::set<int> audible;
    for (const AudioClipBase& sound : Audio().LiveSounds())
        if (sound.IsPlaying() && sound.Volume() > 0)
            audible.insert(sound.AudioCfgID());
    return {audible.contains(words.Int()), fmt::format("the sounds {}", audible)};
}

Verdict Muted(Stage&, Words&)
{
    const bool muted = Audio().Mute();
    return {muted, muted ? "the sound off" : "the sound on"};
}

Verdict Link(Stage& stage, Words& words)
{
    const std::string last = stage.links.empty() ? "no link" : stage.links.back();
    return {last == words.Text(), last};
}

Verdict Scene(Stage&, Words& words)
{
    // No scene counts as 0, so "scene 0" holds while none is shown.
    const int shown = ShownScene() ? ShownScene()->Id() : 0;
    return {shown == words.Int(), shown ? fmt::format("scene {}", shown) : "no scene"};
}

Verdict In(Stage&, Words& words)
{
    const Target content(words.Text());
    const Target container(words.Text());
    const ITamuUnit* carrier = content.unit ? content.unit->Carrier() : nullptr;
    if (!carrier)
        return {false, content.unit ? "it on nothing" : "no unit of that name"};
    // Two things must agree: the outermost unit of the carrier is the container's, and the
    // content's node hangs below the container's node. A container without a unit never matches,
    // since its pointer is null.
    return {&carrier->Outermost() == container.unit && container.node && content.node->IsWithin(container.node),
            "it in " + content.node->Parent()->Path()};
}

Verdict Pose(Stage&, Words& words)
{
    const ITamuUnit* unit = FindUnit(words.Text());
    const auto* role = unit ? unit->As<TamuHolderRoleNew>() : nullptr;
    const RoleBody* body = role ? role->DollBody() : nullptr;
    if (!body)
        throw Failure("expected a doll, found none of that name");
    // The first that applies wins, so a doll that eats while seated is "eating" and not "seated".
    const char* pose = body->IsEating() ? "eating" : body->IfLying ? "lying" : body->ifSeated ? "seated" : "standing";
    return {words.Text() == pose, fmt::format("it {}", pose)};
}

Verdict Moving(Stage&, Words& words)
{
    const ITamuUnit* unit = FindUnit(words.Text());
    // A name without a unit counts as at rest, so "not moving" holds for it too.
    const bool moving = unit && unit->Motion().IsMoving();
    return {moving, moving ? "it moving" : "it at rest"};
}

Verdict Seen(Stage&, Words& words)
{
    const Target target(words.Text());
    // Only the middle has to be on the screen; the edges may reach beyond it.
    const bool seen = target.IsShown() && Rect{Vec2(0), Screen::Size()}.Contains(target.Middle());
    return {seen, seen ? "it on the screen" : "it off the screen"};
}

/// The first T on the target that the next word names, or below it.
template <class T>
const T& PartOf(Words& words, const char* what)
{
    // Consumes one word, the target's name. Callers that compare with a further word must
    // therefore call this first and read that word afterwards.
    const Target target(words.Text());
    const T* part = target.node ? target.node->GetInChildren<T>() : nullptr;
    if (!part)
        throw Failure("expected {} in {}, found none", what, target.text);
    return *part;
}

Verdict Clip(Stage&, Words& words)
{
    const std::string clip = PartOf<ClipPlayer>(words, "an animator").State();
    return {clip == words.Text(), "the clip " + clip};
}

Verdict Playing(Stage&, Words& words)
{
    const bool playing = PartOf<Armature>(words, "an armature").IsPlaying();
    return {playing, playing ? "its armature playing" : "its armature ended or held"};
}

Verdict Emitting(Stage&, Words& words)
{
    const bool playing = PartOf<ParticleSystem>(words, "particles").IsPlaying();
    return {playing, playing ? "its particles playing" : "its particles stopped"};
}

Verdict Picture(Stage&, Words& words)
{
    const SpritePtr& sprite = PartOf<SpriteRenderer>(words, "a picture").sprite;
    const std::string name = sprite ? sprite->name : "nothing";
    return {name == words.Text(), "the picture " + name};
}

Verdict Near(Stage&, Words& words)
{
    constexpr float Tolerance = 40;
    // The first name is read into a variable before the second, since both come from the same
    // words. Middles that are 24 apart across and 32 apart upwards are exactly 40 from each other,
    // which still counts as near. The message gives the height as measured from the opposite edge,
    // by taking it from the screen's.
    const Vec2 middle = Target(words.Text()).Middle();
    return {glm::distance(middle, Target(words.Text()).Middle()) <= Tolerance,
            fmt::format("it at {:.0f},{:.0f}", middle.x, Screen::Height() - middle.y)};
}

/// Counts the lines of that name in the analytics files, over every life of the game on this data folder.
Verdict Logged(Stage&, Words& words)
{
    const std::string event = words.Text();
    // At least once, unless a number is given.
    const int times = words.AtEnd() ? -1 : words.Int();
    const std::string& file = Settings::Get().analyticsFile;
    if (file.empty())
        throw Failure("expected an analyticsFile in the settings, found none");
    // With -1 for no number, "logged x" holds from one line upwards, while "logged x 0" holds only
    // when there is none.
    const int count = CountLogged(file, event);
    return {times < 0 ? count > 0 : count == times, fmt::format("it logged {} times", count)};
}

// clang-format off
const std::map<std::string, Verdict (*)(Stage&, Words&)> Conditions = {
    {"bag", Bag},
    {"clip", Clip},
    {"emitting", Emitting},
    {"hear", Hear},
    {"in", In},
    {"key", Key},
    {"link", Link},
    {"logged", Logged},
    {"moving", Moving},
    {"muted", Muted},
    {"near", Near},
    {"panel", Panel},
    {"picture", Picture},
    {"pieces", Pieces},
    {"playing", Playing},
    {"pose", Pose},
    {"scene", Scene},
    {"seen", Seen},
    {"shown", Shown},
    {"sound", Sound},
    {"touchable", Touchable},
};
// clang-format on

}

int CountLogged(const std::string& file, const std::string& event)
{
    int count = 0;
    for (const std::string& part : {Files::OlderOf(file), file}) {
        // A file that cannot be read counts as empty, so a missing older file adds nothing. Every
        // line is parsed as a record of its own.
        std::istringstream lines(Files::Read(part).value_or(""));
        for (std::string line; std::getline(lines, line);)
            count += Data::Parse(line)["name"].String() == event;
    }
    return count;
}

Verdict Judge(Stage& stage, Words words)
{
    // The words are a copy, so the caller's stay unread and the same condition can be judged again
    // and again.
    const bool negated = words.Take("not");
    const std::string name = words.Text();
    if (!Conditions.contains(name))
        throw Failure("expected a condition, found \"{}\"", name);
    Verdict verdict = Conditions.at(name)(stage, words);
    words.ExpectEnd();
    // Flips the answer only when there was a "not"; what was found still tells the real state.
    verdict.holds ^= negated;
    return verdict;
}

}
