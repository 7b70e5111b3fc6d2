/*
 * Works out the ground that a piece covers, and keeps the table of piece kinds by name.
 */
#include "content/track/PieceKind.h"

// The box is flat, at the height of the piece: from 0 to 3 for a piece at z = 10 covers z = 10 to
// 13.
Bounds PieceSpot::Footprint(float from, float to) const {
    return Bounds::Between(position + Vec3(-Width() / 2, 0, from), position + Vec3(Width() / 2, 0, to));
}

decltype(PieceKind::dangers) DangerAlong(float from, float to) {
    return [=](const PieceSpot& spot) { return std::vector{spot.Footprint(from, to)}; };
}

namespace PieceKinds {
namespace {

std::map<std::string, PieceKind, std::less<>>& Table() {
    static std::map<std::string, PieceKind, std::less<>> kinds;
    return kinds;
}

}  // namespace

void Register(PieceKind kind) {
    const std::string name = kind.name;
    // A repeated name overwrites the kind in place. Map entries do not move, so pointers from
    // `Find` stay valid as kinds are added.
    Table()[name] = std::move(kind);
}

const PieceKind* Find(std::string_view name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : &found->second;
}

}  // namespace PieceKinds
