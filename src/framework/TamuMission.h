#pragma once

#include <memory>
#include <vector>

// Goals as boolean formulas: a mission combines puzzles, and a puzzle is a chain of steps.

namespace confetti {

enum class EPuzzleOp { Invalid, And, Or, Not };

/// One yes-or-no test.
class AbsTamuStep {
public:
    virtual ~AbsTamuStep() = default;
    virtual bool StepVal() const = 0;
};

struct TamuPuzzle {
    /// True when it has steps and all of them hold. No step is asked after one that fails.
    bool PuzzleVal() const;

    std::vector<std::shared_ptr<const AbsTamuStep>> Steps;
};

// Puzzles combine as booleans do, and the right one is not asked when the left decides.
bool operator&(bool value, const TamuPuzzle& puzzle);
bool operator|(bool value, const TamuPuzzle& puzzle);
bool operator&(const TamuPuzzle& a, const TamuPuzzle& b);
bool operator|(const TamuPuzzle& a, const TamuPuzzle& b);
bool operator!(const TamuPuzzle& puzzle);

struct TamuMission {
    /// The first puzzle's value, combined with each further one's in turn. Not means "and not". False without puzzles.
    bool MissionVal() const;

    std::vector<TamuPuzzle> Puzzles;
    EPuzzleOp OpFormula = EPuzzleOp::Invalid;
};

}
