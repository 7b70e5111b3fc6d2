/*
 * Checks what the player sees during a run: the camera's intro, follow and shake, the bend of the
 * world, and the colours of the sky. Camera results are read from the main camera's transform or
 * from where the hero falls on the screen. The bend and the sky are read from the shader values
 * and the material that are in force.
 */
#include "engine/render/Camera.h"
#include "game/run/camera/CameraBehavior.h"
#include "game/run/theme/CurveShaderComponent.h"
#include "game/run/theme/GlobalShaderProps.h"
#include "game/run/theme/ThemeManager.h"
#include "support/RideTest.h"

namespace {

using CameraState = CameraBehavior::CameraState;

class ViewTest : public RideTest {
protected:
    static SceneObject& Eye() { return Camera::Main()->Object(); }
    /// From the top left, as shares of the screen.
    static Vec2 HeroOnScreen() {
        // Screen y counts upwards, so after the division by the screen size it is turned over: 0.3
        // from the bottom becomes 0.7 from the top.
        const Vec2 point = Vec2(Camera::Main()->WorldToScreen(Hero().rotateCenter->Position())) / kScreenSize;
        return {point.x, 1 - point.y};
    }
};

TEST_F(ViewTest, TheCameraOrbitsTheHeroInTheIntroAndThenSettlesBehindHim) {
    LaunchTrack();
    // Only the pitch of the first view is kept, so the camera must end up looking straight down
    // the track.
    const Quat rest = Euler(EulerAngles(Eye().Rotation()).x, 0, 0);
    Wait(1.8f);
    EXPECT_GT(Eye().Position().z, Hero().Object().Position().z + 2) << "half way round it looks back at him";
    EXPECT_NEAR(HeroOnScreen().x, 0.5, 0.1);
    EXPECT_NEAR(HeroOnScreen().y, 0.6, 0.15);

    RideTo(120);
    EXPECT_EQ(CameraBehavior::Instance().currentState, CameraState::FOLLOW);
    EXPECT_LT(Angle(Eye().Rotation(), rest), 0.1f);
    EXPECT_NEAR(HeroOnScreen().y, 0.7, 0.1);
}

TEST_F(ViewTest, AShakeFadesOutAndAnIdleCameraStays) {
    LaunchTrack();
    RideTo(120);
    CameraBehavior::Instance().Shake({0.2f, 0.5f, 1});
    float widest = 0;
    // The peak has to be noted on every frame, as the shake is over when the wait ends. The hook
    // refers to a local variable, so it is emptied afterwards.
    driver->afterFrame = [&] { widest = std::max(widest, std::abs(Eye().Position().x)); };
    Wait(1.5f);
    driver->afterFrame = {};
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.01f), testing::Lt(0.3f)));
    EXPECT_NEAR(Eye().Position().x, 0, 0.001);

    CameraBehavior::Instance().ChangeState(CameraState::IDLE);
    const Vec3 place = Eye().Position();
    Wait(0.5f);
    EXPECT_EQ(Eye().Position(), place);
}

TEST_F(ViewTest, TheBendEasesThroughItsKeyPointsAndEndsWithTheScene) {
    LaunchTrack("", [](ChapterParts&) {
        Scene::Active().FindFirst<ThemeManager>(Inactive::Include)->theme.MapCurves = {{-30, 10}, {20, 5}, {20, 5}};
    });
    auto& bend = *Scene::Active().FindFirst<CurveShaderComponent>();
    // Between two equal points it holds what it had.
    const std::pair<float, float> cases[]{{20, -26.875f}, {40, -5}, {100, -5}, {200, -5}, {240.01f, -30}};
    // Each key point rules 80 units and the cycle repeats after 240. At 20, a quarter of the way
    // from -30 to 20, the cubic easing gives 4 * 0.25^3 = 0.0625 of 50, hence -26.875; at 40 it
    // gives half, hence -5. The value at 100 is the one left by the call at 40, so the order of
    // the cases matters.
    for (const auto& [z, x] : cases) {
        bend.CurveFromPlayerDelta({0, 0, z});
        EXPECT_NEAR(bend.x, x, 0.01) << z;
    }
    Wait(0.5f);
    EXPECT_NE(ShaderGlobals::GetVector(GlobalShaderProps::BendAmount), Vec4(0));
    LoadingSceneManager::LoadScene("");
    Wait(0.1f);
    // The bend amount and the material cache are global and would outlive the scene unless leaving
    // it cleared them.
    EXPECT_EQ(ShaderGlobals::GetVector(GlobalShaderProps::BendAmount), Vec4(0));
    EXPECT_THAT(ThemeManager::matCache(), testing::IsEmpty());
}

TEST_F(ViewTest, TheSkyFollowsTheHerosColourAndMaterialsAreSharedByName) {
    LaunchTrack();
    RideTo(110);
    const ThemeManager& theme = ThemeManager::Instance();
    for (int slot = 0; slot < 4; ++slot) {
        // The theme's colours are looked up by the shuffled id and not by the slot.
        const int id = theme.GetShuffledId(slot);
        EXPECT_EQ(theme.FindShuffledId(id), slot);
        Wear('A' + slot);
        Wait(0.3f);
        const Material& sky = *Camera::Main()->sky;
        EXPECT_EQ(sky.GetColor(GlobalShaderProps::TopColor),
                  theme.theme.BackgroundGradients[id].gradient.keys[0].color);
        EXPECT_EQ(sky.GetColor(GlobalShaderProps::FogColor), theme.theme.ShaderFogColors[id]);
    }
    const MaterialPtr source = MakeMaterial("moss"), copy = ThemeManager::RuntimeMaterialCache(source);
    // The name is the key: a second moss gets the first one's copy, and a copy passed in comes
    // back as it is instead of being copied again.
    EXPECT_NE(copy, source);
    EXPECT_EQ(ThemeManager::RuntimeMaterialCache(MakeMaterial("moss")), copy);
    EXPECT_EQ(ThemeManager::RuntimeMaterialCache(copy), copy);
}

}  // namespace
