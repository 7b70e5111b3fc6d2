#include "content/models/riders/RiderParts.h"

#include "content/Palette.h"
#include "content/models/riders/RiderPose.h"

namespace outfit {

MeshBuilder Face(Color skin, Color brows) {
    MeshBuilder head;
    head.Sphere(kHeadRadius, skin, {kHeadCentre, kZero, {1, 0.94f, 0.96f}}, 12).Glow(0.35f);
    for (const float side : kSides) {
        head.Sphere(0.036f, palette::kInk, {{side * 0.09f, 0.215f, 0.212f}, {0, side * 20, 0}, {0.85f, 1.25f, 0.5f}}, 6)
            .Box({0.018f, 0.02f, 0.01f}, kWhite, {{side * 0.09f + 0.008f, 0.232f, 0.23f}})
            .Box({0.07f, 0.016f, 0.02f}, brows, {{side * 0.095f, 0.29f, 0.205f}, {0, side * 20, side * 3}})
            .Sphere(0.036f, Lerp(skin, palette::kCoral, 0.4f),
                    {{side * 0.145f, 0.155f, 0.172f}, {14, side * 38, 0}, {1, 0.7f, 0.4f}}, 6);
    }
    head.Sphere(0.026f, Lerp(skin, palette::kCoral, 0.2f), {{0, 0.175f, 0.235f}}, 5)
        .Extrude({{-0.052f, 0}, {0.052f, 0}, {0.034f, -0.032f}, {0, -0.044f}, {-0.034f, -0.032f}}, 0.03f, Rgb(0x9E2B45),
                 {{0, 0.138f, 0.212f}, {26, 0, 0}})
        .Glow(0);
    return head;
}

void AddGoggles(MeshBuilder& head, float height, float radius, Color strap, Color lens) {
    head.Cylinder(radius, 0.055f, strap, {{0, height - 0.027f, 0}}, 12);
    for (const float side : kSides) {
        const Vec3 turn{-10, side * 18, 0};
        head.BevelBox({0.17f, 0.125f, 0.07f}, 0.03f, strap, {{side * 0.075f, height, radius - 0.015f}, turn})
            .Glow(0.6f)
            .Box({0.125f, 0.075f, 0.02f}, lens, {{side * 0.078f, height + 0.005f, radius + 0.016f}, turn})
            .Glow(0);
    }
}

void AddBand(MeshBuilder& mesh, float radius, float bottom, float height, Color color, const Placement& at) {
    const float edge = height * 0.28f, top = bottom + height;
    mesh.Lathe({{radius - edge, bottom}, {radius, bottom + edge}, {radius, top - edge}, {radius - edge, top}}, color,
               at, 10);
}

MeshBuilder Jacket(float width, Color trousers, Color trim) {
    const Placement flattened{.scale = {1, 1, 0.82f}};
    MeshBuilder torso;
    torso.Sphere(width * 0.92f, trousers, {{0, 0.01f, 0}, kZero, {1, 0.62f, 0.85f}});
    AddBand(torso, width * 1.06f, 0.02f, 0.06f, trim, flattened);
    torso.Box({0.022f, 0.28f, 0.03f}, trim, {{0, 0.22f, width * 0.8f}})
        .Slot(kDyed)
        .Lathe({{width * 0.98f, 0.06f},
                {width * 1.05f, 0.13f},
                {width * 0.96f, 0.19f},
                {width * 1.04f, 0.26f},
                {width * 0.98f, 0.37f},
                {width * 0.55f, 0.46f}},
               kCloth, flattened, 10)
        .Slot(kPlain);
    return torso;
}

MeshPtr UpperSleeve(float radius) {
    return MeshBuilder()
        .Slot(kDyed)
        .Lathe({{radius * 0.6f, -radius * 0.9f},
                {radius * 1.1f, 0},
                {radius, skeleton::kUpperArm},
                {radius * 0.5f, skeleton::kUpperArm + radius * 0.8f}},
               kCloth, {.rotation = kAlongZ})
        .Build();
}

MeshPtr SleeveAndMitten(float radius) {
    constexpr float kWrist = skeleton::kForearm - 0.07f;
    return MeshBuilder()
        .Slot(kDyed)
        .Limb(kZero, {0, 0, kWrist - 0.04f}, radius, radius * 0.92f, kCloth, 8)
        .Limb({0, 0, kWrist - 0.05f}, {0, 0, kWrist}, radius * 1.1f, radius * 1.1f, kClothShade, 8)
        .Sphere(radius * 1.22f, kClothDark, {{0, 0, skeleton::kForearm}, kZero, {0.85f, 1, 1.15f}})
        .Sphere(radius * 0.52f, kClothDark, {{0, -radius * 1.1f, skeleton::kForearm - 0.02f}}, 5)
        .Build();
}

MeshPtr Thigh(float radius, Color color) {
    return MeshBuilder()
        .Lathe({{radius * 0.6f, -radius * 0.6f},
                {radius * 1.05f, 0.03f},
                {radius * 0.95f, skeleton::kThigh},
                {radius * 0.5f, skeleton::kThigh + radius * 0.75f}},
               color, {.rotation = kAlongZ})
        .Build();
}

MeshPtr Shin(float radius, Color color, Color cuff) {
    constexpr float kHem = skeleton::kShin - 0.07f;
    return MeshBuilder()
        .Limb(kZero, {0, 0, kHem}, radius * 0.92f, radius * 0.95f, color, 8)
        .Limb({0, 0, kHem}, {0, 0, skeleton::kShin}, radius * 1.02f, radius * 0.85f, cuff, 8)
        .Build();
}

MeshPtr Boot(Color color, Color strap) {
    return MeshBuilder()
        .Sphere(0.085f, color, {{0, -0.01f, 0}}, 6)
        .BevelBox({0.16f, 0.11f, 0.27f}, 0.04f, color, {{0, -0.055f, 0.04f}})
        .Box({0.165f, 0.03f, 0.27f}, palette::kInk, {{0, -0.105f, 0.04f}})
        .Box({0.17f, 0.1f, 0.04f}, strap, {{0, -0.042f, 0.1f}})
        .Build();
}

MeshPtr Wings(const std::vector<std::vector<Vec2>>& feathers) {
    MeshBuilder wings;
    wings.Glow(0.8f);
    for (const float yaw : {18.0f, 162.0f}) {
        bool light = true;
        for (const auto& feather : feathers) {
            wings.Extrude(feather, light ? 0.03f : 0.02f, light ? kCloth : Rgb(0xF0DCD2), {.rotation = {0, yaw, 0}});
            light = !light;
        }
    }
    return wings.Build();
}

}  // namespace outfit
