/*
 * Turns a mission into the texts and the bar that the interface shows. The constructor settles the
 * colour once from the event type, while amounts are read from the mission at each call. The
 * mission is held by reference, so it must outlive the face; colorOfSet is used in the constructor
 * alone.
 */
#include "game/progression/missions/MissionFace.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/language/Tr.h"
#include "game/core/text/KestrowUtil.h"
#include "game/progression/missions/TolvaneAchievement.h"

namespace Kestrow::Achievement {

namespace {

std::optional<int> CountedColorSet(AchievementGameEventType type) {
    using enum AchievementGameEventType;
    const auto after = [type](AchievementGameEventType first) {
        // The distance from the first value of a range is the set, so the four values of each
        // range must stay consecutive: BreakColor3 gives 2.
        return static_cast<int>(type) - static_cast<int>(first);
    };
    if (type >= BreakColor1 && type <= BreakColor4) return after(BreakColor1);
    if (type >= JumpBreakColor1 && type <= JumpBreakColor4) return after(JumpBreakColor1);
    return {};
}

}  // namespace

MissionFace::MissionFace(const TolvaneAchievement& shown, const std::function<Color(int)>& colorOfSet)
    : mission(shown) {
    if (const auto set = CountedColorSet(mission.eventType)) color = colorOfSet(*set).WithAlpha(1);
}

std::string MissionFace::Title() const {
    std::string title = mission.TitleWithCount();
    const std::string word = Tr("Color");
    const std::string tinted = Tinted(word);
    // The search resumes behind the inserted text, which contains the word itself; starting at the
    // same place would find it again without end.
    for (size_t at = title.find(word); at != std::string::npos; at = title.find(word, at + tinted.size())) {
        title.replace(at, word.size(), tinted);
    }
    return title;
}

std::string MissionFace::Progress() const {
    return Tinted(Amount(mission.ProgressCurrent));
}

std::string MissionFace::ProgressWithinTarget() const {
    return Tinted(Amount(std::min(mission.ProgressCurrent, mission.ProgressTarget)));
}

std::string MissionFace::Target(float alpha) const {
    return Tinted(Format("/ {0}", Amount(mission.ProgressTarget)), alpha);
}

void MissionFace::ShowBar(Image& bar, Image& key) const {
    const bool cleared = mission.IsClear();
    bar.Object().SetActive(true);
    bar.color = color.value_or(kWhite);
    // A cleared mission skips the division; otherwise 5 of 20 fills 0.25.
    bar.fillAmount = cleared ? 1 : mission.ProgressCurrent / mission.ProgressTarget;
    key.Object().SetActive(!cleared);
    if (SceneObject* mark = bar.Object().Find("Image")) mark->Require<Image>().color = cleared ? kBlack : kClear;
}

std::string MissionFace::Tinted(std::string text, float alpha) const {
    return color ? Format("<color={0}>{1}</color>", KestrowUtil::ConvertColorToAlpha(*color, alpha), text) : text;
}

std::string MissionFace::Amount(float amount) const {
    const bool timed = mission.eventType == AchievementGameEventType::RunForSeconds;
    // Seconds are cut, not rounded, so 19.7 of 20 reads as 19 while the mission is still open.
    return Format("{0}", timed ? std::trunc(amount) : amount);
}

}  // namespace Kestrow::Achievement
