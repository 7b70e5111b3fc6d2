/*
 * Keeps one level's counters in storage and judges its missions from them. A run raises the fields
 * and calls save(); IsTask() compares them with a mission's target and, once it is met, stores a
 * separate mark that remove() leaves alone. GetSatr() filters the level's missions through
 * IsTask(), so asking for the stars also records newly met missions.
 */
#include "game/progression/missions/MissionQuestPlayerPrefs.h"

#include "engine/base/Format.h"
#include "engine/storage/Prefs.h"
#include "game/data/GameDataManager.h"

namespace {

using Kestrow::GameDataManager;
using Counters = MissionQuestPlayerPrefs;

constexpr std::pair<const char*, int Counters::*> kStoredCounters[]{
    {"penguin", &Counters::penguin},   {"fallground", &Counters::fallground},   {"rightcolor", &Counters::rightcolor},
    {"goldcoin", &Counters::goldcoin}, {"Combonumber", &Counters::Combonumber}, {"Turnover", &Counters::Turnover}};

}  // namespace

MissionQuestPlayerPrefs::MissionQuestPlayerPrefs(int ids) : id(ids) {
    // save() writes this marker. Without it the defaults must stand, above all Turnover: a missing
    // key would read as 0 wrong blocks and fulfil a limit that no run has met.
    if (!Prefs::Has(Key(""))) return;
    for (const auto& [name, counter] : kStoredCounters) this->*counter = Prefs::GetInt(Key(name));
}

void MissionQuestPlayerPrefs::save() const {
    Prefs::SetString(Key(""), "1");
    Prefs::SetInt(Key("id"), id);
    for (const auto& [name, counter] : kStoredCounters) Prefs::SetInt(Key(name), this->*counter);
}

void MissionQuestPlayerPrefs::remove() {
    penguin = fallground = rightcolor = goldcoin = Combonumber = 0;
    // With a limit of 3, the 999 fails during the run, and a finish with 2 wrong blocks passes.
    Turnover = kNotFinished;
    save();
}

bool MissionQuestPlayerPrefs::IsTask(int tsakid) const {
    const std::string doneKey = Format("MissionQuestTask_Type_{0}GameID{1}", tsakid, id);
    // The mark is checked first, so it holds even when no GameDataManager exists to look the
    // mission up.
    if (Prefs::Has(doneKey)) return true;
    if (id == 0 || !GameDataManager::IsExist()) return false;
    const MissionQuestsurface* mission = GameDataManager::Instance().GetMissSurface(tsakid);
    if (!mission) return false;

    // The limit on wrong blocks is judged on a finished run alone, and stays met as the others do.
    const bool met = mission->tsakType == MissionQuestsurface::kWrongBlocks
                         ? Turnover <= mission->taskValue
                         : Counter(mission->tsakType) >= mission->taskValue;
    if (!met) return false;
    Prefs::SetInt(doneKey, 1);
    return true;
}

std::vector<int> MissionQuestPlayerPrefs::GetSatr() const {
    const auto* level = GameDataManager::IsExist() ? GameDataManager::Instance().GetLevelTable(id) : nullptr;
    if (!level) return {};
    std::vector<int> done = level->taskIdArr;
    std::erase_if(done, [this](int mission) { return !IsTask(mission); });
    return done;
}

int MissionQuestPlayerPrefs::Counter(int kind) const {
    switch (kind) {
        case MissionQuestsurface::kPenguins: return penguin;
        case MissionQuestsurface::kPerfectLandings: return fallground;
        case MissionQuestsurface::kOwnBlocks: return rightcolor;
        case MissionQuestsurface::kCoins: return goldcoin;
        // This field is not stored, so a distance mission has to be judged in the scene of its
        // run.
        case MissionQuestsurface::kDistance: return HowManyMeters;
        case MissionQuestsurface::kCombo: return Combonumber;
        default: return 0;
    }
}

std::string MissionQuestPlayerPrefs::Key(const char* name) const {
    // Level 3 gives "Mission_Quest_Player_Prefs_3goldcoin"; a name that began with a digit could
    // clash with another level's key.
    return "Mission_Quest_Player_Prefs_" + std::to_string(id) + name;
}
