/*
 * Sets which physics layers meet, then enters the pieces of blocks, items, rides and gates in
 * PieceKinds. A layout finds its pieces there by name while it is parsed, so RegisterTrack has to
 * run before the first layout is read.
 */
#include "content/track/Track.h"

#include "content/track/pieces/BlockPieces.h"
#include "content/track/pieces/Gates.h"
#include "content/track/pieces/ItemPieces.h"
#include "content/track/pieces/RidePieces.h"
#include "engine/physics/Physics.h"
#include "game/core/Names.h"

namespace {

/// Every pair that meets costs time in each step, so only these do. Items meet nothing: the collector asks for them.
void SetWhichLayersMeet() {
    using namespace LayerNames;
    constexpr std::string_view kAll[]{kDefault, kGround, kOnlyGround, kLineRun, kItems, kPenguin, kPlayer};
    constexpr std::pair<std::string_view, std::string_view> kMeeting[]{
        {kPlayer, kDefault},  {kPlayer, kGround},  {kPlayer, kLineRun},
        {kPenguin, kDefault}, {kPenguin, kGround}, {kOnlyGround, kGround},
    };
    // Clears the listed layers in both orders, and each with itself, so that what meets among them
    // comes from kMeeting alone. A layer missing from kAll keeps its earlier settings.
    for (const auto first : kAll) {
        for (const auto second : kAll) Physics::SetLayersMeet(Layers::Index(first), Layers::Index(second), false);
    }
    for (const auto& [first, second] : kMeeting)
        Physics::SetLayersMeet(Layers::Index(first), Layers::Index(second), true);
}

}  // namespace

void RegisterTrack() {
    SetWhichLayersMeet();
    RegisterBlockPieces();
    RegisterItemPieces();
    RegisterRidePieces();
    RegisterGates();
}
