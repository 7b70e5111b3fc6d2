#include "content/chapters/arctic/ArcticLook.h"

#include "engine/render/MeshBuilder.h"

namespace {

void AddSnow(MeshBuilder& mesh, float left, float right, float length) {
    for (float z = 0; z < length; z += 2) {
        mesh.Quad({left, 0, z}, {left, 0, z + 2}, {right, 0, z + 2}, {right, 0, z}, palette::kSnow);
    }
}

void AddGround(MeshBuilder& mesh, float length) {
    AddSnow(mesh, -track::kOuterHalfWidth, track::kOuterHalfWidth, length);
    for (int stripe = 0; stripe * 2 < length; ++stripe) {
        for (const float side : {-1.0f, 1.0f}) {
            mesh.Box({0.4f, 0.3f, 2}, stripe % 2 ? palette::kSnow : palette::kCoral,
                     {.position = {side * (track::kHalfWidth + 0.2f), 0.15f, stripe * 2 + 1}});
        }
    }
}

void AddScenery(MeshBuilder& mesh, RandomStream&, int) {
    AddSnow(mesh, -60, -track::kOuterHalfWidth, track::kSliceLength);
    AddSnow(mesh, track::kOuterHalfWidth, 60, track::kSliceLength);
}

}  // namespace

ChapterLook ArcticLook() {
    constexpr Color kSky = Rgb(0x3F8CF5), kHaze = Rgb(0xD9DDF8);
    return {
        .moods = {{{palette::kCoral, kSky, kHaze, kHaze},
                   {palette::kSun, kSky, kHaze, kHaze},
                   {palette::kTeal, kSky, kHaze, kHaze},
                   {palette::kViolet, kSky, kHaze, kHaze}}},
        .ground = AddGround,
        .scenery = AddScenery,
    };
}
