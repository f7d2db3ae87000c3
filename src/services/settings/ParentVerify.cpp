/*
 * Asks for the answer to a sum and reports through one callback whether it was solved. Show stores
 * the callback and makes a question; Choose either leaves with success or starts Refuse, which
 * shakes the wrong number and makes a new question. Both the right answer and the back button end
 * in Leave, which gives the callback its answer once.
 */
#include "services/settings/ParentVerify.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "services/promotion/Pages.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace confetti {
namespace {

constexpr int SmallestSum = 40, LargestSum = 79;
constexpr int SmallestTerm = 10;
constexpr int LargestOption = 94;

constexpr float SecondsBeforeShake = 0.5f;
constexpr int ShakeSteps = Time::StepsPerSecond;
constexpr int ShakeSwings = 8;
constexpr float ShakePixels = 20;

/// The box is drawn at its parent's pivot, so that is where it rests.
void Displace(const Text& answer, float pixels)
{
    answer.GetNode()->Parent()->SetLocalXY({pixels, 0});
}

}

void ParentVerify::Awake()
{
    Node* content = GetNode()->Need("content");
    qTxt = content->Need<Text>("question");
    answerTxt = content->Need<Text>("answer/box/text");
    options = content->Need("options");
    // The sibling index is also what OptionText looks up, so a tap and its number belong together.
    for (Node* option : options->Children())
        Pages::OnTap(option, this, [this, index = option->SiblingIndex()] { Choose(index); });
    Pages::OnTap(GetNode()->Need("btnBack"), this, [this] { Leave(false); });
}

void ParentVerify::Show(std::function<void(bool)> answer)
{
    if (const auto replaced = std::exchange(onChecked, std::move(answer)))
        replaced(false);
    // A shake left over from the earlier request would otherwise replace the new question when it
    // ends.
    refusal.Stop();
    GetNode()->SetActive(true);
    MakeQuestion();
}

void ParentVerify::Update()
{
    // A page that opens while the gate waits, such as the promotion that slides over the title, goes behind it.
    GetNode()->SetAsLastSibling();
}

void ParentVerify::MakeQuestion()
{
    answerTxt->text.clear();
    Displace(*answerTxt, 0);
    const int sum = Random::Range(SmallestSum, LargestSum + 1);
    // The upper bound is exclusive, so both terms are at least 10: a sum of 40 gives a term of 10
    // to 29 and another of 30 to 11.
    const int term = Random::Range(SmallestTerm, sum - SmallestTerm);
    qTxt->text = fmt::format("{} + {} = ", term, sum - term);

    std::vector<int> numbers{sum};
    // The sum goes in first, so it is among the options, and repeated numbers are drawn again so
    // that just one option is right.
    while (numbers.size() < options->Children().size())
        if (const int other = Random::Range(0, LargestOption + 1);
            std::count(numbers.begin(), numbers.end(), other) == 0)
            numbers.push_back(other);
    Random::Shuffle(numbers);
    for (int i = 0; i < std::ssize(numbers); ++i) {
        OptionText(i).text = std::to_string(numbers[i]);
        if (numbers[i] == sum)
            answerIndex = i;
    }
}

void ParentVerify::Choose(int index)
{
    if (refusal.IsRunning())
        return;
    answerTxt->text = OptionText(index).text;
    if (index == answerIndex)
        Leave(true);
    else
        refusal = StartRoutine(this, Refuse());
}

Routine ParentVerify::Refuse()
{
    co_await Seconds(SecondsBeforeShake);
    for (int step = 0; step < ShakeSteps; ++step) {
        const float done = static_cast<float>(step) / ShakeSteps;
        // The swing fades from 20 pixels to none over eight half waves. A sixteenth of the way
        // through, it is 20 * 15/16 = 18.75 pixels.
        Displace(*answerTxt, ShakePixels * (1 - done) * std::sin(done * ShakeSwings * std::numbers::pi_v<float>));
        co_await NextFrame();
    }
    MakeQuestion();
}

void ParentVerify::Leave(bool passed)
{
    refusal.Stop();
    GetNode()->SetActive(false);
    // The page is hidden and the callback taken out before it is called, so it may call Show
    // again.
    if (const auto answer = std::exchange(onChecked, nullptr))
        answer(passed);
}

Text& ParentVerify::OptionText(int index) const
{
    return *options->Children()[index]->GetInChildren<Text>();
}

}
