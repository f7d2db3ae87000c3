/*
 * Evaluates goals: a mission folds its puzzles' values from left to right, and a puzzle asks its
 * steps anew on every call, since no result is kept.
 */
#include "framework/TamuMission.h"

#include <algorithm>

namespace confetti {

bool TamuPuzzle::PuzzleVal() const
{
    // all_of is true for an empty list, so emptiness is tested first.
    return !Steps.empty() && std::ranges::all_of(Steps, &AbsTamuStep::StepVal);
}

bool operator&(bool value, const TamuPuzzle& puzzle)
{
    return value && puzzle.PuzzleVal();
}

bool operator|(bool value, const TamuPuzzle& puzzle)
{
    return value || puzzle.PuzzleVal();
}

bool operator&(const TamuPuzzle& a, const TamuPuzzle& b)
{
    return a.PuzzleVal() & b;
}

bool operator|(const TamuPuzzle& a, const TamuPuzzle& b)
{
    return a.PuzzleVal() | b;
}

bool operator!(const TamuPuzzle& puzzle)
{
    return !puzzle.PuzzleVal();
}

bool TamuMission::MissionVal() const
{
    bool value = !Puzzles.empty() && Puzzles.front().PuzzleVal();
    // With Not and puzzles true, false, true: true && !false is true, then true && !true gives
    // false. Invalid leaves the first puzzle's value as it is.
    for (std::size_t i = 1; i < Puzzles.size(); ++i) {
        if (OpFormula == EPuzzleOp::And)
            value = value & Puzzles[i];
        else if (OpFormula == EPuzzleOp::Or)
            value = value | Puzzles[i];
        else if (OpFormula == EPuzzleOp::Not)
            value = value && !Puzzles[i];
    }
    return value;
}

}
