/*
 * Plays a script line by its first word, which picks a function from the Commands table. That
 * function reads its own arguments from the same Words, in the order they stand in the line, and
 * then acts through the Stage. Perform insists afterwards that no word is left, so a command has
 * to consume all that belongs to it.
 */
#include "Commands.h"

#include "Conditions.h"
#include "Hud.h"
#include "Monkey.h"
#include "Report.h"
#include "Target.h"
#include "Whack.h"
#include "engine/input/Fingers.h"

#include <map>

namespace confetti::playtest {
namespace {

// Reads a finger's number and insists that it is in range and in the state the caller needs: up
// before a press, down before a move or a release.
int ReadFinger(Words& words, bool down)
{
    const int finger = words.Int();
    if (finger < 0 || finger >= Fingers::Max || Fingers::Get().IsDown(finger) != down)
        throw Failure("expected a finger that is {}, found {}", down ? "down" : "up", finger);
    return finger;
}

void Tap(Stage& stage, Words& words)
{
    stage.Tap(Target(words.Text()).Reach(stage));
}

void Drag(Stage& stage, Words& words)
{
    const Target from(words.Text());
    const std::string to = words.Text();
    // Only what is carried in the scene scrolls it.
    if (from.node && from.node->layer == Layer::UI)
        Target(to).Reveal(stage);
    // Taken only after the reveal, which may have moved what is on the screen.
    const Vec2 start = from.Reach(stage);
    const int finger = stage.FreeFinger();
    stage.Down(finger, start);
    stage.Step(2);
    Target(to).BringHere(stage, finger);
    stage.Up(finger);
    stage.Step(2);
}

void Down(Stage& stage, Words& words)
{
    const int finger = ReadFinger(words, false);
    stage.Down(finger, Target(words.Text()).Reach(stage));
    stage.Step();
}

void Move(Stage& stage, Words& words)
{
    const int finger = ReadFinger(words, true);
    Target(words.Text()).BringHere(stage, finger);
}

void Up(Stage& stage, Words& words)
{
    stage.Up(ReadFinger(words, true));
    stage.Step();
}

void Wait(Stage& stage, Words& words)
{
    stage.Wait(words.Float());
}

void Check(Stage& stage, Words& words, float seconds)
{
    // Judge gets a copy of the words, so each look reads the whole condition afresh from the same
    // place, and so does the last one, for the message.
    if (!stage.WaitFor([&] { return Judge(stage, words).holds; }, seconds))
        throw Failure("expected that{}, found {}", seconds > 0 ? " within 30 s" : "", Judge(stage, words).found);
    // The copies left these words unread; they are skipped here, or Perform would reject them as
    // left over.
    while (!words.AtEnd())
        words.Text();
}

const std::map<std::string, void (*)(Stage&, Words&)> Commands = {
    {"down", Down},
    {"drag", Drag},
    {"enter", Enter},
    {"expect", [](Stage& stage, Words& words) { Check(stage, words, 0); }},
    {"haul", Haul},
    {"monkey", [](Stage& stage, Words& words) { Monkey(stage, words.Float()); }},
    {"move", Move},
    {"roam", [](Stage& stage, Words& words) { Roam(stage, words.Float()); }},
    {"report", [](Stage& stage, Words& words) { WriteReport(stage, words.Text()); }},
    {"show", [](Stage& stage, Words& words) { Target(words.Text()).Centre(stage); }},
    {"shot", [](Stage& stage, Words& words) { stage.Shot(words.Text()); }},
    {"tap", Tap},
    {"until", [](Stage& stage, Words& words) { Check(stage, words, 30); }},
    {"up", Up},
    {"use", Use},
    {"wait", Wait},
    {"whack", Whack},
};

}

void Perform(Stage& stage, Words words)
{
    const std::string name = words.Text();
    if (!Commands.contains(name))
        throw Failure("expected a command, found \"{}\"", name);
    Commands.at(name)(stage, words);
    words.ExpectEnd();
}

}
