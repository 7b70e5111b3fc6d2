#include "engine/render/MeshRenderer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/run/hazards/ShortLived.h"
#include "game/run/theme/ThemeManager.h"
#include "support/RideTest.h"

namespace {

/// A prop that acts once as the hero nears it, and whose segment the track lays again 400 m on.
struct Prop {
    const char* line;      // of the layout, at 70 m
    const char* kind;      // of its piece
    float quietAt, actAt;  // metres into the segment at which it is still at rest, and at which it has acted
    bool (*acted)(const SceneObject& piece);
};

bool ShotsFlying(const SceneObject&) {
    return std::ranges::any_of(Scene::Active().FindAll<ShortLived>(), &ShortLived::isShot);
}

const Prop kProps[]{
    {"70 xx... guillotine", "guillotine", 15, 72,
     [](const SceneObject& piece) { return std::abs(DeltaAngle(piece.At("Blade").LocalEuler().z, 270)) < 10; }},
    {"70 x.... carts", "carts", 15, 50,
     [](const SceneObject& piece) {
         // The carts stand at -2.4 and 0 m, and roll back down the track until they meet their buffer.
         return std::ranges::any_of(piece.Children(), [](const SceneObject* part) {
             return part->name == "Cart" && (!part->ActiveSelf() || part->LocalPosition().z < -3);
         });
     }},
    {"70 .x.x. cannon", "cannon", 15, 35, ShotsFlying},
    {"70 xxxxx turret", "turret", 15, 40, ShotsFlying},
    {"70 ..A.. totem", "totem", 60, 73,
     [](const SceneObject& piece) {
         const MaterialPtr& shown = piece.Require<MeshRenderer>().materials.at(0);
         return !piece.ActiveSelf() || shown != ThemeManager::Instance().runtimeColorSets.at(0).ObsMaterial;
     }},
};

class LaidAgainTest : public RideTest, public testing::WithParamInterface<Prop> {};
using TotemTest = RideTest;

TEST_P(LaidAgainTest, APropActsAgainWhenItsSegmentIsLaidAgain) {
    const Prop& prop = GetParam();
    // Four copies of the segment, each with a heart to make up for the ride.
    LaunchTrack(std::string("10 ..x.. heart\n") + prop.line);
    Wear('A');
    RideTo(100);
    const SceneObject* segment = Level().LastEnterMap();
    for (const float start : {100, 500}) {
        RideTo(start + prop.quietAt);
        ASSERT_EQ(Level().LastEnterMap(), segment) << "the same segment, laid again";
        const SceneObject& piece = *Pieces(prop.kind).at(0);
        EXPECT_FALSE(prop.acted(piece)) << "before he nears it, at " << start;
        const int combo = Hero().colorComponent->ComboValue;
        RideTo(start + prop.actAt);
        EXPECT_TRUE(prop.acted(piece)) << "as he nears it, at " << start;
        if (std::string_view(prop.kind) == "totem") {
            EXPECT_EQ(Hero().colorComponent->ComboValue, combo + 1) << "one hit";
        }
    }
    EXPECT_FALSE(Hero().isDead);
}

INSTANTIATE_TEST_SUITE_P(Props, LaidAgainTest, testing::ValuesIn(kProps),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(TotemTest, CountsOnlyItsFirstHit) {
    LaunchTrack("70 ..A.. totem");
    Wear('A');
    driver->Until([] { return Hero().colorComponent->ComboValue > 0; }, "the hit");
    // He leaves it and comes back into it before it has vanished.
    SceneObject& hero = Hero().Object();
    const Vec3 at = hero.Position();
    hero.SetPosition(at + kBack * 3.0f);
    Step();
    hero.SetPosition(at);
    Wait(0.3f);
    EXPECT_EQ(Hero().colorComponent->ComboValue, 1);
}

}  // namespace
