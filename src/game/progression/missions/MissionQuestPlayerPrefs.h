#pragma once

#include <string>
#include <vector>

/// What the latest run of one level counted, and the level missions that this fulfils.
class MissionQuestPlayerPrefs {
public:
    /// `Turnover` while no finished run is recorded.
    static constexpr int kNotFinished = 999;

    int id = 0;  // of the level
    int penguin = 0;
    int fallground = 0;     // perfect landings
    int rightcolor = 0;     // blocks of the hero's colour
    int HowManyMeters = 0;  // not stored
    int goldcoin = 0;
    int Combonumber = 0;          // best combo
    int Turnover = kNotFinished;  // wrong blocks of the finished run
    int Nowturnover = 0;          // wrong blocks so far; not stored

    /// Reads the stored counters of that level.
    explicit MissionQuestPlayerPrefs(int ids);

    void save() const;
    /// Resets the stored counters, for a new run.
    void remove();
    /// Whether a mission is done. One that is stays so.
    bool IsTask(int tsakid) const;
    /// The level's missions that are done; their number is its stars.
    std::vector<int> GetSatr() const;
    int GetAllMissionQuestPlayerPrefs() const { return 0; }

private:
    int Counter(int kind) const;
    std::string Key(const char* name) const;
};
