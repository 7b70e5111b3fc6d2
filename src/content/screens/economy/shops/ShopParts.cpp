/*
 * Holds the pieces that the two carousel shops share: the stage with its carousel, arrows and
 * cheer, the select button, the level-up button and the level tag. The functions create widgets
 * under the given parent. AddShopStage also enters the carousel and the cheer in the shop, while
 * the others return what they made for the caller to store.
 */
#include "content/screens/economy/shops/ShopParts.h"

#include "content/screens/common/ScreenClips.h"
#include "content/screens/economy/Celebration.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiParticles.h"
#include "game/progression/shop/CarouselShop.h"
#include "game/progression/shop/RockerAnimationScript.h"
#include "game/progression/shop/SelectButton.h"

using namespace widgets;

namespace {

/// A ring of light that spreads from the item in focus, and a burst of stars.
RockerAnimationScript& AddCheer(SceneObject& stage) {
    // The same name goes to the animator state and to the script that plays it; they must match.
    constexpr const char* kState = "Cheer";

    UiParticles& stars = AddStarBurst(stage, Whole());
    // The stars wait for the message that the spread clip sends at 0.01 s. If they played on
    // enable, they would burst as soon as the stage appeared, without a purchase.
    stars.playOnEnable = false;
    SceneObject& cheer = stars.Object();
    AddPanel(cheer, "Ring", Mid(0, 0, 300, 300), {.color = kWhite.WithAlpha(0), .radius = kRound, .ring = 14});
    // Holds the ring at zero alpha, so that it cannot be seen between cheers.
    const AnimationClip rest = AnimationClip{}.Value("Ring", screen_clips::SetImageAlpha, {{0, 0}});
    // The ring of 300 grows from 90 to 405 across in half a second while it fades out.
    const AnimationClip spread = AnimationClip{.length = 0.5f}
                                     .UniformScale("Ring", {{0, 0.3f}, {0.5f, 1.35f, Easing::OutCubic}})
                                     .Value("Ring", screen_clips::SetImageAlpha, {{0, 1}, {0.5f, 0}})
                                     .Message(0.01f, UiParticles::kPlayMessage);
    cheer.Add<Animator>(AnimatorController{.states = {{RockerAnimationScript::kRestState, rest}, {kState, spread}}});
    auto& script = cheer.Add<RockerAnimationScript>();
    script.animationClip = kState;
    return script;
}

}  // namespace

void AddShopStage(SceneObject& body, CarouselShop& shop, const StageMeasures& stage) {
    SceneObject& area = AddRect(body, "Stage", stage.spot);
    AddRays(area, Mid(0, 0, 560, 560), kWhite.WithAlpha(0.5f));
    AddIcon(area, "Glow", Mid(0, 0, 420, 420), "effects/glow", kWhite.WithAlpha(0.75f));

    // Half of the screen width that one item leaves free, so that the first and last items can
    // also stop in the middle. On a screen 540 wide, an item of 340 gets 100 on each side.
    const float margin = (kScreenSize.x - stage.itemWidth) / 2;
    ScrollView& view =
        AddScrollList(area, "Carousel", Inset(0, -40, 0, -10), {.horizontal = true, .spacing = 0, .padding = margin});
    // Leading places widen the left side alone, by whole items. In the same example one leading
    // place makes the left padding 440 and leaves the right at 100.
    view.content->Object().Require<LayoutGroup>().padding.left +=
        stage.itemWidth * static_cast<float>(stage.leadingItems);
    shop.focusController = view;
    shop.ContentContainer = view.content;
    shop.animationScript = AddCheer(area);

    AddRoundButton(area, "Previous " + stage.itemName, BottomLeft(46, 34, 54, 54), "arrow_left")
        .onClick.Add(shop, [&shop] { shop.MoveFocus(-1); });
    AddRoundButton(area, "Next " + stage.itemName, BottomRight(46, 34, 54, 54), "arrow_right")
        .onClick.Add(shop, [&shop] { shop.MoveFocus(1); });
}

SelectButton& AddSelectButton(SceneObject& body, CarouselShop& shop, std::function<void()> buy,
                              std::function<void()> equip) {
    // The three faces fill the same holder and all start hidden, so that they do not cover each
    // other before SelectButton picks one.
    SceneObject& holder = AddRect(body, "Select", kShopRightButton);
    Button& buyButton = Hidden(AddButton(holder, "Buy", Whole(), {.color = kViolet, .size = 30}));
    Button& equipButton = Hidden(AddButton(holder, "Equip", Whole(), {.color = kViolet, .key = "t018", .size = 30}));
    SceneObject& equipped = Hidden(AddPanel(holder, "Equipped", Whole(), {.color = kWhite, .radius = 22})).Object();
    AddLabel(equipped, "Text", Inset(14, 0, 14, 0), {.key = "t019", .size = 27, .icon = "check"}).iconColor = kTeal;
    // Both callbacks are taken by value and moved into the buttons, so they are empty or
    // unspecified after these lines and must not be used again here.
    buyButton.onClick.Add(shop, std::move(buy));
    equipButton.onClick.Add(shop, std::move(equip));

    auto& select = holder.Add<SelectButton>();
    select.Buttons = {buyButton.Object(), equipButton.Object(), PopIn(equipped)};
    select.CostText = Caption(buyButton);
    return select;
}

Button& AddLevelUpButton(SceneObject& body) {
    return AddButton(body, "Level Up", kShopLeftButton, {.size = 25});
}

Label& AddLevelTag(SceneObject& parent, const Spot& spot) {
    SceneObject& tag = AddPanel(parent, "Level", spot, {.color = kViolet, .radius = kRound}).Object();
    return AddLabel(tag, "Text", Inset(10, 0, 10, 0), {.size = 22, .color = kWhite});
}
