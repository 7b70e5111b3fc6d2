#include "game/ui/menu/balances/CountingBalanceText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/core/text/KestrowUtil.h"

namespace Kestrow::UI {

namespace {

constexpr Color kSpending = Rgb(0x43C4DB);
constexpr Color kGaining{1, 0.92f, 0.016f};
constexpr float kCountSeconds = 1;

}  // namespace

void CountingBalanceText::OnCreate() {
    DataManagerAccessClassParent::OnCreate();
    text = Object().Require<Label>();
}

void CountingBalanceText::OnFrame() {
    if (!dataManager || held) return;  // logged out, or held
    const int before = std::exchange(lastSeen, Balance());
    if (lastSeen == before) return;
    coHandler.Stop();
    if (before == 0) {
        text->color = kWhite;
        ShowBalance();
    } else if (lastSeen < before) {
        Count(before, kSpending);
    } else {
        Shower(lastSeen - before, {*this, [this] { Count(lastSeen, kGaining); }});
    }
}

// It counts to the balance last seen, not to the one of now: a change made while the label is held must wait for
// its own count, even when the coins of an earlier shower are still arriving.
void CountingBalanceText::Count(int from, Color color) {
    if (!dataManager) return;
    const auto done = [this] {
        if (dataManager && !held) ShowBalance();
    };
    coHandler.Stop();
    coHandler = StartRoutine(KestrowUtil::TextAddAnimation(text, from, lastSeen, kCountSeconds, color, {*this, done}));
}

}  // namespace Kestrow::UI
