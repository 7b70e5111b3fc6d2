/*
 * Builds what follows when the reels stop: a night sky fades in, two small boards circle, collide
 * in a flash and give way to the big picture of the board won. One animator on the award object
 * moves the parts by their names, while `UpgradeAnimation` holds the pictures and particles and
 * `SkateboardDraw` gets the buttons. The paths in `AwardMotion` must therefore match the names
 * given in `AddLotteryAward`.
 */
#include "content/screens/common/ScreenClips.h"
#include "content/screens/economy/Celebration.h"
#include "content/screens/economy/draws/LotteryParts.h"
#include "engine/ui/UiParticles.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/EditorBoardSprteAssets.h"
#include "game/progression/draws/Describe.h"
#include "game/progression/draws/SkateboardDraw.h"
#include "game/progression/draws/UpgradeAnimation.h"

using namespace widgets;

namespace {

constexpr float kAwardHeight = 100;  // of the board's middle, above the screen's
/// Seconds for which the reels stay in view with their three equal boards.
constexpr float kAdmiring = 0.8f;

/// The two small boards circle ever faster around a growing light, and then collide in a flash.
AnimatorController AwardMotion() {
    using screen_clips::SetImageAlpha;
    // `kHit` is the moment of the collision in the second clip: the boards meet, the flash peaks,
    // the glory starts to grow and the burst message goes out.
    constexpr float kEnd = UpgradeAnimation::kSuspenseSeconds, kHit = 0.45f;
    const Vec3 twoTurns{0, 0, -720}, near{110, 0, 0}, far{175, 0, 0};

    AnimationClip circling{.length = kEnd};
    // Nothing moves before `kAdmiring`. Two whole turns end at the angle where they began, so the
    // next clip can start from zero without a jump.
    circling.Rotation("Orbit", {{kAdmiring, kZero}, {kEnd, twoTurns, Easing::InQuad}})
        .UniformScale("Light", {{kAdmiring, 0}, {kEnd, 0.8f}})
        .UniformScale("Glory", {{0, 0}})
        .Value("Flash", SetImageAlpha, {{0, 0}});

    // The first keys repeat the last pose of the circling: light at 0.8, boards at 110. A change
    // to one clip needs the same change in the other.
    AnimationClip rush{.length = 1.1f};
    rush.Rotation("Orbit", {{0, kZero}, {kHit, twoTurns / 4.0f, Easing::OutQuad}})
        .UniformScale("Light", {{0, 0.8f}, {kHit, 0.4f}, {0.8f, 1.2f, Easing::OutBack}})
        .UniformScale("Glory", {{kHit, 0}, {0.9f, 1, Easing::OutCubic}})
        .Value("Flash", SetImageAlpha, {{0.36f, 0}, {kHit, 0.95f}, {0.85f, 0}})
        .Message(kHit, UpgradeAnimation::kBurstMessage);

    for (const auto& [path, side] : {std::pair{"Orbit/Left", -1.0f}, {"Orbit/Right", 1.0f}}) {
        // `side` mirrors the paths. The left board closes in from -175 to -110, swings out to -175
        // again and then rushes to 0.
        circling.Position(path, {{kAdmiring, side * far}, {kEnd, side * near}});
        rush.Position(path, {{0, side * near}, {0.25f, side * far}, {kHit, kZero, Easing::InCubic}});
    }
    // No fade is needed, since the two clips meet in the same pose.
    return {.states = {{"Circling", circling}, {"Rush", rush}},
            .transitions = {{.to = "Rush", .trigger = UpgradeAnimation::kTrigger, .fade = 0}}};
}

/// Hangs on the big picture, and pops with it. Returns its small copy of that.
Image& AddWonBoardCard(SceneObject& picture) {
    AddRibbon(picture, "Ribbon", Mid(0, 272, 360, 76), "lottery.won", kCoral);
    SceneObject& card = AddCard(picture, "Card", Mid(0, -300, 470, 172));
    auto& describe = card.Add<Describe>();
    describe.boardName = AddLabel(card, "Name", Top(0, 44, 270, 46), {.size = 36});
    describe.m_txtLv = AddLabel(card, "lv", TopRight(54, 44, 76, 30), {.color = kViolet});
    describe.m_txtCoin = AddValueTile(card, "Coin", Bottom(-111, 50, 214, 64), "coin", "boards.multiplier");
    describe.m_txtRentalCoin =
        AddValueTile(card, "RentalCoin", Bottom(111, 50, 214, 64), "hourglass", "boards.earnings");
    return AddRect(card, "BoardImage", TopLeft(52, 44, 64, 64)).Add<Image>();
}

void GiveBoardPictures(UpgradeAnimation& reveal) {
    // The board pictures are read while the screen is being built, so the game data must be there
    // by then.
    const EditorBoardSprteAssets& icons = *Kestrow::GameDataManager::BoardSprteAssets;
    for (const auto& icon : icons.boardSprites) reveal.sprites.push_back(icon.sprite);
    for (const auto& icon : icons.boardBigSprites) reveal.bigSprites.push_back(icon.sprite);
}

}  // namespace

void AddLotteryAward(SceneObject& panel, SkateboardDraw& draw) {
    SceneObject& award = Hidden(AddRect(panel, "Animation"));
    draw.animationGame = award;
    auto& reveal = award.Add<UpgradeAnimation>();
    GiveBoardPictures(reveal);

    // This burst keeps `playOnEnable`, so it goes off as soon as the award is activated, while the
    // reels are still in view. The night is added after it and fades in later.
    AddStarBurst(award, Whole()).Object().name = "Jackpot";
    SceneObject& night = FadeIn(AddBackdrop(award, kViolet, kInk).Object(), kAdmiring);
    AddRays(night, Mid(0, kAwardHeight, 900, 900), kWhite.WithAlpha(0.25f));
    AddTwinkles(night, Mid(0, kAwardHeight, 520, 620));
    SceneObject& glory = AddRect(award, "Glory", Mid(0, kAwardHeight, 440, 440));
    AddRays(glory, Whole(-180), kSun.WithAlpha(0.85f));
    AddTwinkles(glory, Whole());
    AddIcon(award, "Light", Mid(0, kAwardHeight, 520, 520), "effects/glow");

    // An object without size, as the centre about which both boards turn.
    SceneObject& orbit = FadeIn(AddRect(award, "Orbit", Mid(0, kAwardHeight, 0, 0)), kAdmiring);
    reveal.left = AddRect(orbit, "Left", Sized(200, 200)).Add<Image>();
    reveal.right = AddRect(orbit, "Right", Sized(200, 200)).Add<Image>();
    reveal.showImage = AddRect(award, "Won Board", Mid(0, kAwardHeight, 380, 380)).Add<Image>();
    reveal.boardImg = AddWonBoardCard(reveal.showImage->Object());

    SceneObject& buttons = SlideIn(AddRow(award, "Buttons", Bottom(0, 100, 470, 74), 14), {0, -160}, kAdmiring);
    // Both buttons belong to the draw, not to the reveal. `AddMenuLottery` relies on `CloseBtn`
    // being set when `AddLottery` returns.
    draw.AgainBtn = AddButton(buttons, "AgainButton", Sized(280, 74),
                              {.color = kSun, .key = "lottery.again", .icon = "video", .size = 27});
    draw.CloseBtn = AddButton(buttons, "CloseButton", Sized(176, 74), {.key = "OK"});

    reveal.particle1 = AddConfetti(award, Mid(0, kAwardHeight, 100, 100));
    reveal.starParticle = AddStarBurst(award, Mid(0, kAwardHeight, 100, 100));
    // These two wait for the collision. Left on, they would go off with the jackpot burst, before
    // the boards have even begun to circle.
    reveal.particle1->playOnEnable = reveal.starParticle->playOnEnable = false;
    // Added last, so that it covers everything else. The first clip holds its alpha at 0; without
    // that the whole award would be white.
    AddPanel(award, "Flash", Whole(), {.color = kWhite, .radius = 0});
    award.Add<Animator>(AwardMotion());
}
