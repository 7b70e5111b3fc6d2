#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Label;
class UiRect;

/// A level's title card: its chapter, number and difficulty, and its three missions with their stars.
class StageCard : public Component {
public:
    Ref<Label> CityNameText;    // optional
    Ref<Label> DifficultyText;  // optional
    Ref<SceneObject> NewBadge;
    Ref<Label> LevelText;

    Ref<UiRect> starback;  // holds the missions
    // One of each for every mission.
    std::vector<Ref<SceneObject>> starList;
    std::vector<Ref<SceneObject>> startextList;  // what shows where no star is earned
    std::vector<Ref<Label>> textList;

    std::string cityName;

    /// A rich text of that many marks.
    static std::string DifficultyMarks(int difficulty);

protected:
    void ShowHeading(int levelId, int difficulty);
    /// Tells how many are done; none for a locked level, whose missions are hidden.
    std::optional<int> ShowMissions(int levelId);

private:
    void HideMissions();
};
