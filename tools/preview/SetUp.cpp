/*
 * Builds a scene from its staging as a tree of nodes below the backdrop. The pieces are sorted by
 * order, then added recursively: first those with holder 0, and below each one those that name its
 * unit as their holder. Clothes go on as soon as a piece is instantiated, before it is placed.
 */
#include "preview/SetUp.h"

#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace confetti::preview {

namespace {

using Piece = bake::Staging::Piece;

// Copies sprites from the outfit's drawing to the wearer's clothes nodes. A missing node, part or
// sprite leaves the wearer as it was.
void PutOnOutfit(Node& wearer, const bake::DrawingNode& outfit)
{
    const auto show = [&](const std::string& path, const bake::DrawingNode* part) {
        if (Node* node = wearer.Find("bodyRoot/body/" + path + "/unit/clothes"); node && part && !part->sprite.empty())
            node->GetOrAdd<SpriteRenderer>()->sprite = Resources::Load<Sprite>(part->sprite);
    };
    const bool hasLimbs = wearer.Find("bodyRoot/body/l_arm");
    // A wearer without a left arm takes the outfit's model picture, or failing that its plain
    // clothes.
    show("body", outfit.Find(hasLimbs ? "worn/body" : outfit.Find("worn/model") ? "worn/model" : "clothes"));
    for (const std::string limb : {"l_arm", "r_arm", "l_leg", "r_leg"})
        show(limb, outfit.Find("worn/" + limb));
}

void PutOnHeadwear(Node& wearer, const bake::Drawing& headwear)
{
    Node* hat = Instantiate(headwear.path, wearer.Find("bodyRoot/head/clothes"));
    // The back half leaves the head to become the wearer's first child, ahead of bodyRoot.
    if (Node* back = hat->Find("back")) {
        back->SetParent(&wearer);
        back->SetSiblingIndex(0);
    }
}

/// Adds what one holder holds, or with 0 what stands by itself.
void AddPieces(const std::vector<Piece>& pieces, int holderId, Node& parent, bake::Point origin)
{
    for (const Piece& piece : pieces) {
        if (piece.holderId != holderId)
            continue;
        Node* node = Instantiate(piece.drawing->path, nullptr);
        for (const bake::Drawing* worn : piece.wears) {
            if (worn->root.Find("worn"))
                PutOnOutfit(*node, worn->root);
            else
                PutOnHeadwear(*node, *worn);
        }
        // Drawings count y downwards and the world upwards, so y and the angle change sign. From
        // origin (100, 900), a piece at (300, 700) lands 200 pixels right and 200 up.
        node->SetLocalXY(Vec2(piece.at.x - origin.x, origin.y - piece.at.y) / PixelsPerUnit);
        node->SetLocalAngles({0, 0, -piece.degrees});
        node->SetLocalScale({piece.scale, 1});
        node->SetParent(&parent);
        auto* group = node->Add<SortingGroup>();
        if (holderId == 0)
            group->SetSortingOrder(piece.order);

        Node* holdRoot = node->Find(piece.holdRoot);
        // The unit's id must not be 0, or the top level would be added again without end.
        AddPieces(pieces, piece.unitId, holdRoot ? *holdRoot : *node, origin);
    }
}

}

void SetUp(const bake::Staging& staging, Node& backdrop)
{
    std::vector<Piece> pieces = staging.pieces;
    // Stable, so pieces of equal order keep the staging's sequence.
    std::ranges::stable_sort(pieces, {}, &Piece::order);
    AddPieces(pieces, 0, backdrop, staging.backdrop->root.At());
}

}
