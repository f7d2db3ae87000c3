#pragma once

#include "interact/views/TamuRoleView.h"

#include <memory>
#include <string>
#include <vector>

namespace confetti::preview {

/// How the game's body code poses a doll: seated on a chair with its legs spread, or lying on a bed.
enum class Pose { Standing, Seated, Lying };

/// A doll or mannequin in its clothes, drawn by the game's own views: the wearer copies the outfit's pictures, and
/// head-wear hangs from the head with the body laid between its halves. It needs the tables, and is gone with it.
class Fitting {
public:
    /// Resource paths of the wearer's drawing and of what it wears. Throws if the wearer is no doll or mannequin, or a
    /// piece is neither an outfit nor head-wear. A mannequin keeps only what it can wear, and its pose.
    Fitting(const std::string& wearer, const std::vector<std::string>& pieces, Pose pose);
    Fitting(const Fitting&) = delete;
    Fitting& operator=(const Fitting&) = delete;
    ~Fitting();

    Node& Root() const { return *wearer->TrsTamu(); }

private:
    void PutOn(AbsTamuView& piece);

    std::unique_ptr<AbsTamuView> wearerView;
    TamuRoleView* wearer;
    std::vector<std::unique_ptr<AbsTamuView>> pieces;
};

}
