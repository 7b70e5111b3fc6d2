/*
 * Builds the pickups of the track: coins, power-ups and collectables. BuildItem gives an object
 * its item component, trigger, shadow and look; AddItemLook can also be used alone where just the
 * turning model is wanted. The registered kinds raise the piece to the height of its middle and
 * then call BuildItem, and AddCoinArc does the same for each coin along a throw. The objects go on
 * the items layer, which meets no other layer, so the collector has to query for them.
 */
#include "content/track/pieces/ItemPieces.h"

#include "content/models/track/ItemModels.h"
#include "content/track/PieceKind.h"
#include "engine/base/Format.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Names.h"
#include "game/run/items/IdleSpin.h"
#include "game/run/items/ItemComponent.h"
#include "game/run/items/ItemType.h"

namespace {

constexpr float kCoinHeight = 0.7f;
constexpr float kItemHeight = 0.95f;

// Gold has no case of its own and takes the default. A new item type without a case would also
// look like a gold coin.
MeshBuilder ModelOf(ItemType type) {
    using namespace models;
    // clang-format off
    switch (type) {
        case ItemType::Silver:      return Coin(Rgb(0xA9BBDD), Rgb(0xE4EDFB));
        case ItemType::Bronze:      return Coin(Rgb(0xD9793B), Rgb(0xF5B07A));
        case ItemType::Magnet:      return Magnet();
        case ItemType::Health:      return Heart();
        case ItemType::Fly:         return ToyGlider();
        case ItemType::Rocket:      return ToyRocket();
        case ItemType::Artifact:    return PaintingPiece();
        case ItemType::Camera:      return PhotoCamera();
        case ItemType::AdBox5Min:   return GiftBox(Rgb(0xC98548), palette::kCoral);
        case ItemType::AdBox30Min:  return GiftBox(Rgb(0xC3D0EA), palette::kTeal);
        case ItemType::AdBox120Min: return GiftBox(palette::kSun, palette::kCoral);
        case ItemType::AdBox360Min: return GiftBox(palette::kViolet, palette::kSun);
        default:                    return Coin(Rgb(0xFFB41F), Rgb(0xFFDE66));
    }
    // clang-format on
}

void BuildCoin(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // A surprise starts as a gold coin, since '?' matches neither 's' nor 'b', and `isChangable`
    // marks it as replaceable. It hangs at the height of the larger items, which leaves room for
    // what it may become.
    const bool surprise = spot.mark == '?';
    const ItemType type = spot.mark == 's' ? ItemType::Silver : spot.mark == 'b' ? ItemType::Bronze : ItemType::Gold;
    piece.Translate(kUp * (surprise ? kItemHeight : kCoinHeight));
    BuildItem(piece, type, kit).isChangable = surprise;
}

void RegisterItem(std::string name, ItemType type) {
    PieceKinds::Register(
        {.name = std::move(name), .build = [type](SceneObject& piece, const PieceSpot&, TrackKit& kit) {
             piece.Translate(kUp * kItemHeight);
             BuildItem(piece, type, kit);
         }});
}

}  // namespace

ItemComponent& BuildItem(SceneObject& object, ItemType type, TrackKit& kit) {
    object.SetLayer(LayerNames::kItems);
    auto& item = object.Add<ItemComponent>();
    item.Type = type;
    auto& collider = object.Add<SphereCollider>();
    collider.SetRadius(0.3f);
    collider.SetTrigger(true);
    // Expects an origin that is already at the item's middle: the sphere and the model are both
    // centred on it.
    kit.AddShadow(object, Vec2(IsCoin(type) ? 0.8f : 1.3f));
    AddItemLook(object, type, kit);
    return item;
}

void AddItemLook(SceneObject& holder, ItemType type, TrackKit& kit) {
    SceneObject& model = holder.AddChild("Model");
    // The mesh is named by the type's number, so all pickups of a type share one. Capturing by
    // reference is fine here, because the kit calls the function before it returns or not at all.
    kit.AddModel(model, Format("item {0}", static_cast<int>(type)), [&](MeshBuilder& mesh) { mesh = ModelOf(type); });
    auto& spin = model.Add<IdleSpin>();
    // Coins end here: they keep the default spin and get no sway, bob or halo.
    if (IsCoin(type)) return;
    spin.sway = 35;
    spin.bob = 0.12f;
    auto& halo = holder.AddChild("Halo", {{0, 0, 0.6f}}).Add<SpriteRenderer>();
    halo.sprite = Sprite::Load("effects/rays");
    halo.color = palette::kSun;
    halo.size = {2.8f, 2.8f};
    halo.faceCamera = true;
}

// Heights count from the piece's origin, which is taken as the level of the landing. `from.y`
// should not be negative, or the root may have no real value.
void AddCoinArc(SceneObject& piece, Vec3 from, Vec3 velocity, int count, TrackKit& kit) {
    const float gravity = -Physics::kGravity.y;
    // The later solution of from.y + velocity.y * t - gravity * t² / 2 = 0, which is the landing.
    // With a gravity of 10, a throw at 10 m/s from the ground lasts 2 s.
    const float flight = (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * gravity * from.y)) / gravity;
    for (int i = 1; i <= count; ++i) {
        // Divides the flight into count + 1 equal times and leaves out both ends, so no coin lies
        // at the take-off or the landing. Three coins in 2 s come at 0.5, 1 and 1.5 s. A count of
        // 0 adds none.
        const float t = flight * i / (count + 1);
        const Vec3 position = from + velocity * t + Physics::kGravity * (t * t / 2) + kUp * kCoinHeight;
        BuildItem(piece.AddChild("coins", {position}), ItemType::Gold, kit);
    }
}

void RegisterItemPieces() {
    // Coins do not span, so each marked lane gets its own, and one line can mix the four marks.
    PieceKinds::Register({.name = "coins", .marks = "gsb?", .build = BuildCoin});
    RegisterItem("magnet", ItemType::Magnet);
    RegisterItem("heart", ItemType::Health);
    RegisterItem("glider", ItemType::Fly);
    RegisterItem("rocket", ItemType::Rocket);
    RegisterItem("artifact", ItemType::Artifact);
    RegisterItem("camera", ItemType::Camera);
}
