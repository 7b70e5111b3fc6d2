/*
 * Writes the ride's distance, coins and combo to their labels and plays short popups. Each popup
 * goes through StartPopup, which stops the running fade by its tag, clears the groups and starts a
 * new fade, so that one shows at a time. A combo update also refreshes the coins. Coins, combos
 * and perfect landings are saved to the run's mission counters when there are any. OnCreate
 * fetches dataManager, which the coin and combo updates need.
 */
#include "game/ui/hud/InGameUICanvasComp.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/language/Tr.h"
#include "game/core/text/KestrowUtil.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/DataManagerBase.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/progression/missions/MissionQuestPlayerPrefs.h"
#include "game/progression/missions/clsUserAchievement.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/track/TolvriderSpawner.h"
#include "game/ui/tutorial/Tutorial.h"

using Carrowen::Pathwright::LevelManager;

namespace {

struct ComboRank {
    int from;
    const char* word;
    const char* color;
};

// Ordered from the highest threshold down, because ComboUpdate takes the first entry that the
// count reaches: 12 passes over 30 and 15 and gets "GREAT!".
constexpr ComboRank kComboRanks[] = {{30, "INCREDIBLE!", "282828FF"}, {15, "EXCELLENT!", "A800FFFF"},
                                     {10, "GREAT!", "FF007EFF"},      {5, "GOOD!", "01EBB7FF"},
                                     {3, "NICE!", "FF9C00FF"},        {2, "COMBO!", "FFFC8BFF"}};
constexpr const char* kBoxGrades[AdBox::kTypeCount] = {"稀有!", "精英!", "史诗!", "传说!"};
constexpr Color kBeyondBalance = Rgb(0x43c4db);  // of a count that has outgrown the player's balance
constexpr float kPopupHold = 1;                  // seconds
constexpr float kDefaultFinish = 1500;           // metres

Routine FadeGroup(Ref<CanvasGroup> group, float alpha, float seconds) {
    for (float passed = 0; passed < seconds; passed += Time::Delta()) {
        // The start is the current alpha, so a group that begins at 1, as the combo's does, stays
        // fully visible through its fade-in.
        group->alpha = Lerp(group->alpha, alpha, passed / seconds);
        co_await NextFrame{};
    }
    group->alpha = alpha;
}

}  // namespace

void InGameUICanvasComp::OnCreate() {
    Singleton::OnCreate();
    dataManager = Kestrow::DataManagerBase::Active();
    ComboAnimator = ComboPanel->Require<Animator>();
}

void InGameUICanvasComp::OnEnable() {
    // A popup that OnDisable stopped halfway keeps the alpha it had, so it is cleared before the
    // HUD shows again.
    HideAllPopup();
}

void InGameUICanvasComp::OnStart() {
    HideAllPopup();
    // In the tutorial finishDistance stays 0; UpdateScore returns early there and so does not
    // divide by it.
    if (!LevelManager::InTutorial()) {
        const auto* spawner = Scene::Active().FindFirst<Kestrow::TolvriderSpawner>();
        finishDistance = spawner ? spawner->DistanceToEnd : kDefaultFinish;
        // A scene without a spawner counts as endless.
        isInfinityMode = !spawner || spawner->isInfinityMode;
    }
    DistanceSlider->Object().SetActive(!LevelManager::InTutorial() && !isInfinityMode);
    score->text = "0m";
    coin->text = "0";
    // Comes after the two resets, which would overwrite any values it pushes in.
    if (LevelManager* level = LevelManager::Existing()) level->ShowMaintainedData();
}

void InGameUICanvasComp::OnDisable() {
    Scheduler::Stop(CoroutineTag);
}

// Distance and coins

void InGameUICanvasComp::UpdateScore(int scoreValue) {
    if (LevelManager::InTutorial()) return;
    if (isInfinityMode) {
        score->text = Format("{0}m", scoreValue);
        return;
    }
    const auto distance = static_cast<float>(scoreValue);
    // At 375 of 1500 metres the slider stands at 0.25; from the finish on it stays at 1 and the
    // text at 100%.
    const bool finished = distance >= finishDistance;
    score->text = finished ? Format("{0}%", 100) : Format("{0}/{1}m ", scoreValue, finishDistance);
    DistanceSlider->SetValue(finished ? 1 : distance / finishDistance);
}

void InGameUICanvasComp::UpdateCoin(int totalCoin, int multiplier) {
    coin->text = MultipliedAmountText(totalCoin, multiplier);
    if (MissionQuestPlayerPrefs* counters = MissionQuest::RunCounters()) {
        counters->goldcoin = dataManager->ingameTotalCoin();
        counters->save();
    }
}

void InGameUICanvasComp::UpdateCoin(int prevTotalCoin, int totalCoin, int multiplier) {
    // There is no counting up from zero; the new total is written at once, without the multiplier.
    if (prevTotalCoin == 0) {
        coin->text = AmountText(totalCoin);
        return;
    }
    const Color running = dataManager->totalCoin() < prevTotalCoin ? kBeyondBalance : kCountingYellow;
    // Goes through the other overload, which writes the final text and also saves the run's coin
    // counter.
    const Callback<> settle{*this, [=, this] { UpdateCoin(totalCoin, multiplier); }};
    // Two counts running together would both write to the same label.
    coinCountUp.Stop();
    coinCountUp = Scheduler::Run(*this, KestrowUtil::TextAddAnimationWithMultiplier(coin, prevTotalCoin, totalCoin, 1,
                                                                                    running, multiplier, settle));
}

// Popups

void InGameUICanvasComp::HideAllPopup() {
    for (const Ref<CanvasGroup>& group :
         {ComboCanvasGroup, ArtifactCanvasGroup, AdBoxCanvasGroup, MissionCompleteCanvasGroup, SkillInfoCanvasGroup}) {
        if (group) group->alpha = 0;
    }
}

void InGameUICanvasComp::StartPopup(CanvasGroup& group, Animator& animator, float startAlpha) {
    // Must come before the groups are cleared, or the old fade would go on writing alpha to its
    // group beside the new popup.
    Scheduler::Stop(CoroutineTag);
    HideAllPopup();
    group.alpha = startAlpha;
    animator.SetTrigger("On");
    Scheduler::Run(*this, OpenPopup(group), {.tag = CoroutineTag});
}

Routine InGameUICanvasComp::OpenPopup(Ref<CanvasGroup> group) {
    // With the default times a popup lasts about 0.5 + 1 + 0.5 = 2 seconds.
    Routine fadeIn = FadeGroup(group, 1, fadeInTime);
    co_await fadeIn;
    co_await Seconds(kPopupHold);
    Routine fadeOut = FadeGroup(group, 0, fadeOutTime);
    co_await fadeOut;
}

void InGameUICanvasComp::UpdateCombo(int comboValue) {
    UpdateCoin(dataManager->ingameTotalCoin(), dataManager->coinMultiplier());
    // A value of 1 or less ends the combo. The popup is stopped only while the combo's own group
    // is visible, since the other popups run under the same tag and would be cut off too.
    if (comboValue > 1) {
        ComboUpdate(comboValue);
    } else if (ComboCanvasGroup->alpha > 0) {
        Scheduler::Stop(CoroutineTag);  // or its fade-in would bring the broken combo back
        ComboCanvasGroup->alpha = 0;
    }
}

void InGameUICanvasComp::ComboUpdate(int comboValue) {
    // The result is used without a check for the end: UpdateCombo passes only counts above 1, and
    // the last entry starts at 2.
    const ComboRank& rank =
        *std::ranges::find_if(kComboRanks, [=](const ComboRank& r) { return comboValue >= r.from; });
    comboMultiplierText->text.clear();
    comboText->text = Tr(rank.word);
    comboCountText->color = KestrowUtil::ConvertColor(rank.color);
    comboCountText->text = Format("{0}", comboValue);
    StartPopup(*ComboCanvasGroup, *ComboAnimator, 1);

    Log::Info(Format("当前连击数为：{0}", comboValue));
    if (MissionQuestPlayerPrefs* counters = MissionQuest::RunCounters()) {
        // Keeps the highest combo, so a shorter one that follows does not lower it.
        counters->Combonumber = std::max(counters->Combonumber, comboValue);
        counters->save();
    }
    clsUserAchievement::Combo(comboValue);
}

void InGameUICanvasComp::ObtainArtifact() {
    StartPopup(*ArtifactCanvasGroup, *ArtifactAnimator);
}

void InGameUICanvasComp::ObtainAdBox(AdBox::AdBoxType adbox) {
    // The cast to an unsigned type makes a negative value huge, so one comparison covers both
    // ends. A type outside the table leaves the old text, and the popup still plays.
    if (const auto type = static_cast<size_t>(adbox); type < std::size(kBoxGrades))
        AdBoxText->text = Tr(kBoxGrades[type]);
    StartPopup(*AdBoxCanvasGroup, *AdBoxAnimator);
}

void InGameUICanvasComp::ShowSkillInfo(SnowBoardPlayer::TrickType type) {
    using enum SnowBoardPlayer::TrickType;
    switch (type) {
        case OPPS: ShowSkillLabel(*OppsText); break;
        case GOOD:
            Log::Info("优良");
            ShowSkillLabel(*GoodText);
            break;
        case GREAT:
            Log::Info("漂亮");
            ShowSkillLabel(*GreatText);
            break;
        case PERFECT:
            CountPerfectLanding();
            ShowSkillLabel(*PerfectText);
            break;
    }
}

void InGameUICanvasComp::CountPerfectLanding() {
    // Counted before the early return, so a perfect landing reaches the achievement even when the
    // run has no counters.
    const int total = clsUserAchievement::PerfectFlip(1);
    MissionQuestPlayerPrefs* counters = MissionQuest::RunCounters();
    if (!counters) return;
    ++counters->fallground;
    counters->save();
    Log::Info(Format("完美，累计完美次数为：{0}当前关卡id为：{1} 当前关卡完美总次数为：{2}", total, counters->id,
                     counters->fallground));
}

void InGameUICanvasComp::ShowColorChange(std::optional<Color> color) {
    ColorText->Object().SetLocalScale(kOne);
    ShowSkillLabel(*ColorText);
    // Without a colour the label still pops up, in the tint it had last.
    if (!color) return;
    ColorText->color = *color;
    const SceneObject* hint = ColorText->Object().Find("Image");
    // The hint is tinted and animated only while some of the tutorial is still to be completed.
    if (!hint || Tutorial::IsAllComplete()) return;
    hint->Require<Image>().color = *color;
    Animator& animator = hint->Require<Animator>();
    animator.SetEnabled(true);
    animator.SetTrigger("isTrigger");
}

void InGameUICanvasComp::ShowSkillLabel(const Label& shown) {
    // Compares addresses, so `shown` has to be one of these five labels; a copy would match none
    // and leave them all hidden. They share one group, hence the switching.
    for (const Ref<Label>& label : {ColorText, OppsText, GoodText, GreatText, PerfectText}) {
        label->Object().SetActive(label == &shown);
    }
    StartPopup(*SkillInfoCanvasGroup, *SkillInfoAnimator);
}
