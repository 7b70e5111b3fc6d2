#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Image;
class Label;
class UiRect;
struct ChapterLevel;

/// The title card of the present level: its chapter, number and difficulty, and its three missions with their stars.
class LoadingStageTitle : public Component {
public:
    Ref<Label> CityNameText;    // optional
    Ref<Label> DifficultyText;  // optional
    Ref<SceneObject> NewBadge;  // optional, and only ever hidden
    Ref<Label> LevelText;
    std::vector<Ref<Image>> TopStart;  // the headline's stars
    Ref<UiRect> starback;              // holds the missions
    // One of each for every mission.
    std::vector<Ref<SceneObject>> starList;
    std::vector<Ref<SceneObject>> startextList;  // what shows where no star is earned
    std::vector<Ref<Label>> textList;

    std::string cityName;

    /// A rich text of that many marks.
    static std::string DifficultyMarks(int difficulty);
    void Init();

private:
    void ShowHeading(const ChapterLevel& level);
    void ShowMissions(int levelId);
    void HideMissions();
};
