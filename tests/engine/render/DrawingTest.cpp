/*
 * Builds small scenes before one camera and checks them in two ways. Batches gathers what would be
 * drawn into a queue, which shows culling and the sharing of draws without looking at pixels.
 * Shows and RedIn take a screenshot and look at the colours that came out, which covers shaders,
 * blending, bending and textures. The scene and its camera are made anew in SetUp, and the tests
 * add to that active scene.
 */
#include "engine/host/Screenshot.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SeeThrough.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Rects.h"
#include "engine/ui/WorldLabel.h"
#include "support/GameTest.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A picture 2 m square, facing -z.
class Picture : public Drawable {
public:
    // Not owned: the test holds the texture for as long as it draws frames.
    const Texture* texture = nullptr;

    Bounds WorldBounds() const override { return {Object().Position(), kOne}; }
    void Submit(DrawQueue& queue) const override {
        // The two axes are half sides, which makes the square 2 m wide.
        queue.AddQuad({.texture = texture}, Object().Position(), kRight, kUp, kWhite);
    }
};

Pixels Filled(int side, Color color) {
    Pixels pixels{side, side};
    for (int i = 0; i < side * side; ++i) {
        for (float channel : {color.r, color.g, color.b, 1.0f}) {
            pixels.rgba.push_back(static_cast<uint8_t>(channel * 255));
        }
    }
    return pixels;
}

/// The box around the pixels that are mostly red, in units of the screen from its lower left corner.
Rect RedIn(const Pixels& picture) {
    // Starts inside out, so the first red pixel sets both corners. If none is found it stays that
    // way and counts as empty.
    Rect box{kScreenSize, {0, 0}};
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const uint8_t* pixel = &picture.rgba[(row * picture.width + column) * 4];
            if (pixel[0] < 128 || pixel[1] > 64) continue;
            // Rows run down from the top while the screen's y runs up, so the last row gives y 0.
            // The far corner is one unit on, to take in the pixel itself.
            const Vec2 corner =
                Vec2(column, picture.height - 1 - row) * kScreenSize / Vec2(picture.width, picture.height);
            box = {glm::min(box.min, corner), glm::max(box.max, corner + 1.0f)};
        }
    }
    return box;
}

/// A camera at the origin before a black background.
class Drawing : public GameTest {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver keeps some of what it allocates, and is unloaded before the leak check could name it.
        __lsan_disable();
#endif
        LaunchScene([&](Scene& scene) { camera = &scene.Add("Camera").Add<Camera>(); });
        driver->Display();
    }

    void TearDown() override {
        GameTest::TearDown();
#if defined(__SANITIZE_ADDRESS__)
        // Comes after the base's TearDown, so that what is allocated while closing is left out
        // too, and pairs with the disable in SetUp.
        __lsan_enable();
#endif
    }

    MeshRenderer& AddCube(Placement at, MaterialPtr material) {
        return Scene::Active().Add("Cube", at).Add<MeshRenderer>(cube, std::vector{std::move(material)});
    }

    // Submits each drawable as the camera sees it now, so a test may move or bend things and call
    // this again.
    std::span<const DrawQueue::Batch> Batches() {
        queue.Begin(Viewpoint(*camera));
        for (const Drawable* drawable : Drawable::All()) drawable->Submit(queue);
        return queue.Arrange();
    }

    /// Draws a frame, and looks where that point of the world is on the screen.
    testing::AssertionResult Shows(Vec3 point, Color color) {
        // Taking the screenshot comes first, so that the colours belong to the scene as it is at
        // this call. WorldToScreen knows nothing of the bend, so with a bend a caller passes the
        // place where a thing should appear, not where it stands.
        const Pixels picture = TakeScreenshot(false);
        const glm::ivec2 at(camera->WorldToScreen(point));
        const uint8_t* pixel = &picture.rgba.at(((picture.height - 1 - at.y) * picture.width + at.x) * 4);
        const Vec3 seen = Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
        // The allowance is about 10 of 255 steps over the three channels together, enough for
        // rounding.
        if (Distance(seen, {color.r, color.g, color.b}) < 0.04f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    static MaterialPtr Flat(Color color, Blending blending = Blending::Opaque) {
        return MakeMaterial("Flat", color, Shading::Unlit, blending);
    }

    Camera* camera = nullptr;
    // Shared by the cubes of AddCube, since draws can only be merged for the same mesh.
    MeshPtr cube = MeshBuilder().Box(kOne, kWhite).Build();
    DrawQueue queue;
};

TEST_F(Drawing, RepeatedMeshesShareADrawAndHiddenOnesAreLeftOut) {
    const std::array materials{Flat(kRed), Flat(kBlue)};
    // The two materials alternate, so merging has to work across neighbours: 150 cubes each, in
    // two draws.
    for (int i = 0; i < 300; ++i) AddCube({{0, 0, 5 + i}}, materials[i % 2]);
    // Each of these would add a batch of its own if it were kept: one is behind the camera, one
    // far to the side, one inactive and one without a material.
    AddCube({{0, 0, -5}}, Flat(kGreen));
    AddCube({{50, 0, 10}}, Flat(kGreen));
    AddCube({{0, 0, 10}}, Flat(kGreen)).Object().SetActive(false);
    AddCube({{0, 0, 10}}, nullptr);

    const auto batches = Batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].count + batches[1].count, 300);
}

TEST_F(Drawing, TheBendBringsThingsIntoSightAndSparesWhatIsBehindItsOrigin) {
    // Out of sight until it is bent. It stands 50 m beyond the bend's origin and is then shifted
    // 25 m right and 5 m up, in the ratio of 200 to 40. Culling therefore has to reckon with the
    // bend as well as the shader.
    AddCube({{-30, 0, 60}, kZero, Vec3(3)}, Flat(kRed));
    // Nearer than the bend's origin at z 10, so it must not move.
    AddCube({{0, -2, 6}}, Flat(kGreen));
    EXPECT_EQ(Batches().size(), 1u);

    ShaderGlobals::SetVector("_BendAmount", {200, 40, 0, 0});
    ShaderGlobals::SetVector("_BendOrigin", {0, 0, 10, 0});
    EXPECT_TRUE(Shows({-5, 5, 60}, kRed));
    EXPECT_TRUE(Shows({0, -2, 6}, kGreen));
}

TEST_F(Drawing, AWorldLabelShowsWhereItSaysBentWithTheWorldAndFadesAsTheEyeComesNear) {
    auto& label = Scene::Active().Add("Label", {{0, 0, 20}}).Add<WorldLabel>();
    label.text = "Best";
    label.fontSize = 40;
    label.color = kRed;
    ShaderGlobals::SetVector("_BendAmount", {200, 80, 0, 0});
    ShaderGlobals::SetVector("_BendOrigin", {0, 0, 5, 0});
    const auto placed = [&] { return label.ScreenRect(Viewpoint(*camera), label.Object().Position()).value(); };

    Rect drawn = RedIn(TakeScreenshot(false));
    // The label's own reckoning of its rectangle must agree with the pixels to within 2 units.
    EXPECT_TRUE(Grown(placed(), 2).Contains(drawn.min) && Grown(placed(), 2).Contains(drawn.max));
    EXPECT_NEAR(drawn.Center().x, placed().Center().x, 3);
    EXPECT_FALSE(drawn.Contains(Vec2(camera->WorldToScreen(label.Object().Position()))));  // where it would unbent

    // Its letters, 0.8 m to the line, stand a tenth of the screen high from 5 m, and are gone within 3.
    ShaderGlobals::SetVector("_BendAmount", {0, 0, 0, 0});
    label.Object().SetPosition({0, 0, 5});
    drawn = RedIn(TakeScreenshot(false));
    EXPECT_GT(drawn.Size().y, kScreenSize.y / 12);
    EXPECT_EQ(label.Opacity(Viewpoint(*camera), label.Object().Position()), 1);
    label.Object().SetPosition({0, 0, 3});
    EXPECT_TRUE(IsEmpty(RedIn(TakeScreenshot(false))));
}

TEST_F(Drawing, OfAWideMeshOnlyWhatCanShowIsDrawn) {
    MeshBuilder wall;
    // The wall is 201 cubes wide at 36 indices each; fewer than 20 cubes' worth may be drawn.
    for (int x = -100; x <= 100; ++x) wall.Box(kOne, kWhite, {{x, 0, 0}});
    AddCube({{30, 0, 20}}, Flat(kRed)).mesh = wall.Build();

    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_LT(Batches()[0].indexCount, 20 * 36);
    // These points lie on the near face, and the outer two check that the trimming does not bite
    // into what is in sight.
    for (float x : {-6.3f, 0.0f, 6.3f}) EXPECT_TRUE(Shows({x, 0, 19.5f}, kRed));
}

TEST_F(Drawing, BlendsFromFarToNearAndFogsByDistance) {
    AddCube({{0, 0, 5}}, Flat(kRed.WithAlpha(0.5f), Blending::Alpha));
    AddCube({{0, 0, 9}}, Flat(kGreen.WithAlpha(0.5f), Blending::Alpha));
    AddCube({{0, 0, 12}, kZero, {-1, 1, 1}}, Flat(kBlue));
    // Green over blue gives {0, 0.5, 0.5}, and red over that {0.5, 0.25, 0.25}. Drawn in the order
    // they were added, red before green, it would be {0.25, 0.5, 0.25}.
    EXPECT_TRUE(Shows({0, 0, 5}, {0.5f, 0.25f, 0.25f}));

    camera->fogColor = kGreen;
    camera->fogStart = 20;
    camera->fogEnd = 40;
    // Its near face is at z 30, midway between the fog's start and end, so half of its red gives
    // way to the fog.
    MeshRenderer& distant = AddCube({{6, 0, 30.5f}}, Flat(kRed));
    EXPECT_TRUE(Shows({6, 0, 30}, {0.5f, 0.5f, 0}));
    // A fog colour on the material itself wins over the camera's.
    distant.OwnMaterial().SetColor("_FogColor", kBlue);
    EXPECT_TRUE(Shows({6, 0, 30}, {0.5f, 0, 0.5f}));
}

TEST_F(Drawing, AChangedPictureShowsEachChangedPartInItsPlaceAndKeepsTheRest) {
    const auto texture = std::make_shared<Texture>(Filled(8, kWhite));
    Scene::Active().Add("Picture", {{0, 0, 4}}).Add<Picture>().texture = texture.get();
    // Where each quarter's middle shows, from the top left.
    const Vec3 topLeft{-0.5f, 0.5f, 4}, topRight{0.5f, 0.5f, 4}, bottomLeft{-0.5f, -0.5f, 4},
        bottomRight{0.5f, -0.5f, 4};
    EXPECT_TRUE(Shows(topLeft, kWhite));

    // The middle of a quarter lies between pixels 1 and 2 (or 5 and 6), so a patch of 2 by 2
    // covers all that is sampled there, whatever the filter.
    texture->Update(1, 1, Filled(2, kRed));
    // Both changes come before the next frame. A single box around them would take in the other
    // two quarters as well, and those must stay white.
    texture->Update(5, 5, Filled(2, kBlue));
    EXPECT_TRUE(Shows(topLeft, kRed));
    EXPECT_TRUE(Shows(bottomRight, kBlue));
    EXPECT_TRUE(Shows(topRight, kWhite));
    EXPECT_TRUE(Shows(bottomLeft, kWhite));

    texture->Update(5, 1, Filled(2, kGreen));
    EXPECT_TRUE(Shows(topRight, kGreen));
    EXPECT_TRUE(Shows(topLeft, kRed));
    EXPECT_TRUE(Shows(bottomLeft, kWhite));
}

TEST_F(Drawing, APictureSeenSmallShowsTheMeanOfItsPixels) {
    // Red and blue pixels by turns, with odd sides; seen at about a third of its size.
    Pixels checks{257, 129};
    for (int i = 0; i < checks.width * checks.height; ++i) {
        // Column plus row decides the colour, so neighbours differ both ways. Picking single
        // pixels would show pure red or pure blue instead of the mean.
        const bool red = (i % checks.width + i / checks.width) % 2 == 0;
        checks.rgba.insert(checks.rgba.end(), {uint8_t(red ? 255 : 0), 0, uint8_t(red ? 0 : 255), 255});
    }
    const auto texture = std::make_shared<Texture>(std::move(checks));
    Scene::Active().Add("Picture", {{0, 0, 24}}).Add<Picture>().texture = texture.get();
    EXPECT_TRUE(Shows({0, 0, 24}, {0.5f, 0, 0.5f}));
}

TEST_F(Drawing, AFlashOnAnOwnMaterialSparesTheSharedOneAndItsCopies) {
    const MaterialPtr shared = Flat(kRed);
    MeshRenderer& flashing = AddCube({{-1, 0, 8}}, shared);
    AddCube({{1, 0, 8}}, shared);
    flashing.OwnMaterial().SetColor("_AmbientColor", kWhite);
    flashing.OwnMaterial().SetFloat("_AmbientPower", 1);
    // The copy must get a material of its own in turn, or the first cube would turn blue with it.
    flashing.Object().Copy().Require<MeshRenderer>().OwnMaterial().SetColor("_AmbientColor", kBlue);
    // Copy puts the new object last among the roots; it is moved up so that the three cubes stand
    // apart.
    Scene::Active().Roots().back()->SetPosition({0, 2, 8});

    EXPECT_TRUE(Shows({-1, 0, 8}, kWhite));
    EXPECT_TRUE(Shows({1, 0, 8}, kRed));
    EXPECT_TRUE(Shows({0, 2, 8}, kBlue));
}

TEST_F(Drawing, WhatTheCameraFliesAtClearsTheViewAndComesBack) {
    const MaterialPtr stone = Flat(kRed);
    MeshRenderer& lintel = AddCube({{0, 0, 15}}, stone);
    // The stone hangs 10 m above its object's position, so SeeThrough has to go by where the mesh
    // is. From y 10 the camera looks straight at it; from y 4 it is well overhead.
    lintel.mesh = MeshBuilder().Box({10, 2, 1}, kWhite, {{0, 10, 0}}).Build();
    lintel.Object().Add<SeeThrough>();

    camera->Object().SetPosition({0, 10, 0});
    Wait(0.5f);
    EXPECT_TRUE(Batches().empty());
    camera->Object().SetPosition({0, 4, 0});
    Wait(0.5f);
    // The very same material must be back, not a copy that looks like it.
    EXPECT_EQ(lintel.materials[0], stone);
}

TEST_F(Drawing, ParticlesFollowTheirRoundAndOutliveAStop) {
    SceneObject& emitter = Scene::Active().Add("Emitter");
    auto& burst = emitter.Add<ParticleSystem>();
    burst.loop = false;
    burst.duration = 0.1f;
    burst.bursts = {{.count = 12}};
    auto& stream = emitter.AddChild("Stream").Add<ParticleSystem>();
    stream.rate = 40;

    Wait(0.5f);
    EXPECT_EQ(burst.ParticleCount(), 12);
    // The round of 0.1 s is long over, but a system counts as playing while its particles live.
    EXPECT_TRUE(burst.IsPlaying());
    Wait(1);
    EXPECT_FALSE(burst.IsPlaying());
    // At 40 a second, 40 alive means that each lives about a second.
    EXPECT_NEAR(stream.ParticleCount(), 40, 2);

    burst.Play();
    Step();
    burst.Stop();
    Wait(0.5f);
    EXPECT_EQ(burst.ParticleCount(), 12);
    // Stopping the parent stops the child too: after half a second without new ones, half of the
    // 40 are left.
    EXPECT_NEAR(stream.ParticleCount(), 20, 2);
}

TEST_F(Drawing, ATrailDoesNotBridgeAJumpToAnotherPlace) {
    auto& trail = Scene::Active().Add("Runner").Add<TrailRenderer>();
    trail.colors = {{{0, kRed}}};
    trail.width = 1;
    // Steps of 2 m leave a trail, and the 16 m from -8 to 8 is the jump that must stay bare.
    for (float x : {-12.0f, -10.0f, -8.0f, 8.0f, 10.0f, 12.0f}) {
        trail.Object().SetPosition({x, 0, 40});
        Step();
    }
    EXPECT_TRUE(Shows({-9, 0, 40}, kRed));
    EXPECT_TRUE(Shows({0, 0, 40}, kBlack));
    EXPECT_TRUE(Shows({11, 0, 40}, kRed));
}

}  // namespace
