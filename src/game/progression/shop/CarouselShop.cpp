/*
 * Holds the mechanics both shops build on: a row of items whose rectangles double as the scroll
 * view's focus points, a purchase run behind the loading screen, and messages in one shared popup.
 * An item's position is its place in focusPoints, so items have to be added in the order of the
 * shop's own lists. The functions here move the content but leave currFocusedIndex to the shops.
 */
#include "game/progression/shop/CarouselShop.h"

#include <algorithm>

#include "engine/routine/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/language/Tr.h"
#include "game/progression/shop/LoadingScreen.h"
#include "game/progression/shop/RockerAnimationScript.h"
#include "game/progression/shop/UIItemEffector.h"
#include "game/ui/common/UIPopup.h"

void CarouselShop::MoveFocus(int steps) {
    const auto& points = focusController->focusPoints;
    // Steps beyond either end stop at the last item there: with 5 items, one step right from
    // position 4 stays at 4.
    focusController->MoveTo(*points.at(std::clamp<int>(currFocusedIndex + steps, 0, points.size() - 1)));
}

// Needs at least one item and takes the first one's width for all. Three items of 200 with a
// spacing of 10 make 620, to which the padding is added.
void CarouselShop::CalculateScrollWidth() {
    const auto& points = focusController->focusPoints;
    const auto& layout = ContentContainer->Object().Require<LayoutGroup>();
    const auto count = static_cast<float>(points.size());
    const float items = points.at(0)->Size().x * count + layout.spacing * (count - 1);
    ContentContainer->SetSizeDelta(
        {items + layout.padding.left + layout.padding.right, ContentContainer->SizeDelta().y});
}

UIItemEffector& CarouselShop::AddItem() {
    SceneObject& item = ScrollBoardPrefab.Instantiate({.parent = &ContentContainer->Object()});
    focusController->focusPoints.push_back(item.Require<UiRect>());
    focusController->firstPoint = focusController->focusPoints.front();
    return item.Require<UIItemEffector>();
}

void CarouselShop::JumpTo(int position, float scrolled) {
    // The view follows only once it is laid out, and the focus is read before that.
    ContentContainer->SetAnchoredPosition({-scrolled, 0});
    focusController->JumpTo(*focusController->focusPoints.at(position));
}

float CarouselShop::Scrolled() const {
    return -ContentContainer->AnchoredPosition().x;
}

// `buy` has to call its argument before it returns: `succeeded` holds `bought` by reference, and
// the loading screen goes right afterwards.
void CarouselShop::Purchase(const std::function<void(const Action&, const Action&)>& buy, const Action& bought) {
    LoadingScreen::Instance().Show();
    const auto succeeded = [&] {
        PlaySound(&SoundManager::BuyItem);
        bought();
    };
    buy(succeeded, [this] { TellBriefly(Tr("Failed"), Tr("OK")); });
    LoadingScreen::Instance().Hide();  // also for goods that are not for sale, which get no answer
}

void CarouselShop::CheerLevelUp() {
    PlaySound(&SoundManager::LevelUP);
    animationScript->PlayAnimation();
}

void CarouselShop::Tell(std::string text, std::string caption) {
    // Stops the timer of an earlier brief message, which would otherwise close this one.
    popupClosing.Stop();
    const auto close = [this] {
        popupClosing.Stop();  // or it would close whichever message comes next
        PopupObject->Close();
    };
    PopupObject->ShowPopup(
        {.Text = std::move(text), .FirstBtnStr = std::move(caption), .FirstButtonAction = {*this, close}});
}

void CarouselShop::TellBriefly(std::string text, std::string caption) {
    constexpr float kSecondsShown = 2;
    Tell(std::move(text), std::move(caption));
    // Started after Tell, which stops any timer that is already running.
    popupClosing = Scheduler::CallAfter(*this, kSecondsShown, [this] { PopupObject->Close(); });
}
