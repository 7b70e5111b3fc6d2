/*
 * Draws health either as a slider or as boxes of four quarters, and runs colour flashes and a
 * blinking frame on top. UpdateHealth sets the resting picture first, then starts the routines for
 * a gain, a loss or low health. Those flashes are stopped through shared tags, the blink through
 * its own handle. The box style relies on healthBarMaterials running from the lowest quarter up,
 * so that an index times 12.5 is the health at that quarter's lower edge.
 */
#include "game/ui/hud/HealthBarUI.h"

#include "engine/base/Time.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/core/Names.h"
#include "game/player/components/FeverComponent.h"
#include "game/run/theme/ThemeManager.h"

namespace {

// Health points.
constexpr float kBoxHealth = 50, kQuarterHealth = 12.5f, kLowHealth = 50, kFullWidthHealth = 300;
// Seconds.
constexpr float kFlashTime = 1, kLossStagger = 0.02f, kSweepStagger = 0.01f, kAlertHalfBeat = 0.3f;

constexpr int kQuartersPerBox = 4;
constexpr Color kRed{1, 0, 0, 1};

Color HeroColor() {
    return ThemeManager::Instance().GetCurrentCharacterColor().WithAlpha(1);
}

Color BarColor() {
    return FeverComponent::IsFeverOn() ? ThemeManager::Instance().runtimeFeverColor.color.WithAlpha(1) : HeroColor();
}

void StopFlashes() {
    Scheduler::Stop(Tags::kIncrease);
    Scheduler::Stop(Tags::kDecrease);
}

}  // namespace

void HealthBarUI::OnCreate() {
    Singleton::OnCreate();
    for (const Ref<SceneObject>& parent : HPBoxGO) {
        const HPBox& box = hpbox.emplace_back(*parent);
        // HP1 comes first so that the index grows with health: the second box fills entries 4 to
        // 7, which stand for 50 to 100 points.
        for (const auto& quarter : {box.HP1, box.HP2, box.HP3, box.HP4}) {
            healthBarMaterials.push_back(quarter->Require<Image>());
        }
    }
}

std::vector<Ref<Image>> HealthBarUI::GetHealthBarUIMatrial() const {
    return barType == BarType::Box ? healthBarMaterials : std::vector{healthGaugeMaterial};
}

void HealthBarUI::UpdateHealth(float totalHP, float currentHP, bool isIncrease, bool isInitialize,
                               bool isAutoDecrease) {
    if (barType == BarType::Box) {
        DrawBoxes(totalHP, currentHP);
    } else {
        DrawGauge(totalHP, currentHP);
    }
    for (const Ref<Image>& image : GetHealthBarUIMatrial()) image->color = BarColor();

    const bool low = currentHP <= kLowHealth;
    if (isInitialize || !low) StopAlert();
    // A first draw and a running fever update the picture and its colour but start neither a flash
    // nor an alert.
    if (isInitialize || FeverComponent::IsFeverOn()) return;

    if (isIncrease != prevIncreaseOrDecrease) healthBarCoHandler.Stop();
    prevIncreaseOrDecrease = isIncrease;
    if (isIncrease) {
        FlashGain(currentHP);
    } else if (barType == BarType::Box || !isAutoDecrease) {
        FlashLoss(currentHP);
    }
    if (low) {
        healthBarFrameCoHandler.Stop();
        healthBarFrameCoHandler = Scheduler::Run(*this, SetAlert());
    }
}

void HealthBarUI::DrawBoxes(float totalHP, float currentHP) {
    for (size_t i = 0; i < hpbox.size(); ++i) {
        // A box needs the maximum to cover it whole: a total of 120 shows two boxes, as the third
        // asks for 150.
        const bool owned = totalHP >= kBoxHealth * static_cast<float>(i + 1);
        hpbox[i].ParentGO->SetActive(owned);
        if (!owned) break;
        for (size_t quarter = i * kQuartersPerBox; quarter < (i + 1) * kQuartersPerBox; ++quarter) {
            // A quarter lights once health passes its lower edge: at 60 points index 4, with its
            // edge at 50, is on, and index 5, at 62.5, is off.
            healthBarMaterials[quarter]->Object().SetActive(currentHP > kQuarterHealth * static_cast<float>(quarter));
        }
    }
}

void HealthBarUI::DrawGauge(float totalHP, float currentHP) {
    UiRect& gauge = HPGuage->Frame();
    const float width = Object().Require<UiRect>().Size().x;
    // The right edge is an offset from the view's own: in a view 400 wide, a total of 150 gives
    // 400 * (0.5 - 1) = -200, so the bar ends halfway.
    gauge.SetOffsets(gauge.OffsetMin(), {width * (totalHP / kFullWidthHealth - 1), gauge.OffsetMax().y});
    HPGuage->minValue = 0;
    HPGuage->maxValue = totalHP;
    HPGuage->SetValue(currentHP);
}

// Flashes

void HealthBarUI::FlashGain(float currentHP) {
    Scheduler::Stop(Tags::kDecrease);
    Ref<Image> image = healthGaugeMaterial;
    if (barType == BarType::Box) {
        // The topmost quarter that is wholly filled: 60 / 12.5 is 4.8, which gives index 3. Below
        // 12.5 points the result is -1 and nothing flashes.
        const int highestFull = static_cast<int>(currentHP / kQuarterHealth) - 1;
        if (highestFull < 0 || highestFull >= std::ssize(healthBarMaterials)) return;
        image = healthBarMaterials[highestFull];
    }
    healthBarCoHandler = Scheduler::Run(*this, IncreaseHealthEffect(image, kFlashTime, 0), {.tag = Tags::kIncrease});
}

void HealthBarUI::FlashLoss(float currentHP) {
    StopFlashes();
    const auto flash = [this](Ref<Image> image, float wait) {
        Scheduler::Run(*this, DecreaseHealthEffect(image, kFlashTime, wait), {.tag = Tags::kDecrease});
    };
    if (barType == BarType::Gauge) return flash(healthGaugeMaterial, 0);
    const int lowest = static_cast<int>(currentHP / kQuarterHealth);
    // At 50 points this takes indexes 4 to 7 with waits of 0.06, 0.04, 0.02 and 0 seconds, so the
    // highest quarter goes first. Near the top the end of the list cuts it short.
    for (int i = 0; i < kQuartersPerBox && lowest + i < std::ssize(healthBarMaterials); ++i) {
        flash(healthBarMaterials[lowest + i], kLossStagger * static_cast<float>(kQuartersPerBox - 1 - i));
    }
}

void HealthBarUI::GetHeartItem() {
    StopFlashes();
    float wait = 0;
    for (const Ref<Image>& image : GetHealthBarUIMatrial()) {
        Scheduler::Run(*this, IncreaseHealthEffect(image, kFlashTime, wait));
        wait += kSweepStagger;
    }
    StopAlert();
}

Routine HealthBarUI::IncreaseHealthEffect(Ref<Image> image, float duration, float startWaitDuration) {
    co_await Seconds(startWaitDuration);
    image->Object().SetActive(true);
    Routine light = ChangeColor(
        image, [] { return kWhite; }, duration / 6);
    co_await light;
    Routine settle = ChangeColor(image, HeroColor, duration * 5 / 6);
    co_await settle;
}

Routine HealthBarUI::DecreaseHealthEffect(Ref<Image> image, float duration, float startWaitDuration) {
    co_await Seconds(startWaitDuration);
    // DrawBoxes may have hidden the lost quarter already, and its fade could not be seen unless it
    // is shown again.
    image->Object().SetActive(true);
    Routine redden = ChangeColor(
        image, [] { return kRed; }, duration / 6);
    co_await redden;
    if (barType == BarType::Box) {
        Routine vanish = ChangeColor(
            image, [] { return kRed.WithAlpha(0); }, duration * 5 / 6);
        co_await vanish;
        image->Object().SetActive(false);
    } else {
        Routine settle = ChangeColor(image, HeroColor, duration * 5 / 6);
        co_await settle;
    }
    // Undoes the zero alpha that the fade leaves in the box style.
    image->color = HeroColor();
}

Routine HealthBarUI::ChangeColor(Ref<Image> image, Color (*color)(), float duration) {
    for (float passed = 0; passed < duration; passed += Time::Delta()) {
        // Blends from the colour the image has now, not from a stored start, so the steps compound
        // and run ahead of a linear fade. The assignment after the loop lands on the exact target
        // whatever the frame times were, and at once for a duration of 0.
        image->color = Lerp(image->color, color(), passed / duration);
        co_await NextFrame{};
    }
    image->color = color();
}

// The frame

void HealthBarUI::SetFrameColor(Color color) {
    if (barType == BarType::Gauge) {
        healthGuageFrame->color = color;
    } else {
        for (const HPBox& box : hpbox) box.Frame->color = color;
    }
}

Color HealthBarUI::FrameColor() const {
    // SetFrameColor paints the boxes alike, so the first one speaks for all.
    return barType == BarType::Gauge ? healthGuageFrame->color : hpbox.at(0).Frame->color;
}

void HealthBarUI::StopAlert() {
    healthBarFrameCoHandler.Stop();
    // A stopped blink would otherwise leave the frame at whatever shade it had reached.
    SetFrameColor(kWhite);
}

Routine HealthBarUI::SetAlert() {
    SetFrameColor(kWhite);
    // Has no end of its own and blinks until healthBarFrameCoHandler is stopped.
    for (bool reddening = true;; reddening = !reddening) {
        for (float passed = 0; passed < kAlertHalfBeat; passed += Time::Delta()) {
            SetFrameColor(Lerp(FrameColor(), reddening ? kRed : kWhite, passed / kAlertHalfBeat));
            co_await NextFrame{};
        }
    }
}
