#pragma once

#include <cstdint>
#include <vector>

#include "game/data/DataManagerAccessClassParent.h"

class Button;
class Label;
class Slider;
class UiRect;

namespace Kestrow::UI {

/// Closes a run that reached the finish: banks its coins, shows the level's stars, and offers the board lottery.
class UIWinCanvas : public DataManagerAccessClassParent {
public:
    // Its buttons are told apart by these names.
    static constexpr const char* kHomeButton = "Home Btn";
    static constexpr const char* kCloseButton = "CloseButton";
    static constexpr const char* kArtifactButton = "Artifact Btn";
    static constexpr const char* kNextButton = "next Button";
    static constexpr const char* kBonusButton = "Bonus Btn";
    static constexpr const char* kAgainButton = "AgainButton";

    std::vector<Ref<SceneObject>> starBigList;  // as many light up as missions are done
    std::vector<Ref<SceneObject>> starList;     // one for each of the level's missions
    std::vector<Ref<Label>> TextstartList;      // the missions' texts
    Ref<Label> Ciontext;
    Ref<SceneObject> caidai;  // the ribbon, until the bonus is taken
    Ref<SceneObject> skateboardDraw;
    Ref<UiRect> CoinDestination;
    Ref<Slider> slider;
    Ref<SceneObject> Buttonlayout;
    Ref<SceneObject> BonusBtn;

    /// For the level of that id, with the run's coins.
    void Win(int id, int64_t coins);
    void OnBtnClick(Button& btn);

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowStars(int id);
    /// A chapter scene started on its own keeps no level records: it names the level's missions, none of them earned.
    void ShowMissionsOnly(int id);
    Routine anim();
    Routine BeTwiceAsMuch(int coins);
    void GoHome();
    void GoToMenu();
    void GoToNextLevel();
    void OpenLottery(Button& pressed);
};

}  // namespace Kestrow::UI
