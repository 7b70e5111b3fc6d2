#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "game/data/DataManagerAccessClassParent.h"

class Button;
class CoinCollectEffect;
class Image;
class Label;
class Slider;
class TutorialPanelConnector;
class UiRect;

namespace Kestrow::Achievement {
class AchievementUIListItem;
}

namespace Kestrow::UI {

class MainUIInputManager;

/// Closes a run that ended in death: shows the distance, banks the coins and ends the missions, offers to double the
/// coins, and leads on.
class GameOverUIManager : public DataManagerAccessClassParent {
public:
    Ref<Label> Distance;
    Ref<UiRect> CoinDestination;
    Ref<CoinCollectEffect> coinCollectEffect;
    Ref<Slider> slider;
    Ref<Label> CurrentScoreText;
    Ref<Label> BestScoreText;  // the chapter's best distance
    Ref<Label> ObtainCoins;
    Ref<Button> DoubleRewardBtn;
    Ref<SceneObject> DoubledMark;  // takes that button's place once it has paid
    Ref<Button> HomeBtn;           // its parent is revealed when the bar has run
    Ref<Button> ArtifactBtn;
    Ref<Button> CharacterBtn;
    Ref<SceneObject> LevelUpBadge;  // on the character button
    Ref<Button> RetryBtn;

    Ref<UiRect> PanelParent;  // holds the mission panel and, a screen to its right, the score panel
    std::vector<Ref<Achievement::AchievementUIListItem>> missionRows;  // the mission panel's
    Ref<Button> GotoScoreBtn;
    Ref<Button> GotoAchievementBtn;
    float movePanelWaitingTime = 0.5f;  // seconds
    float movePanelTime = 0.5f;

    Ref<SceneObject> screenShotCircle;
    Ref<Image> screenShotRawImage;
    Ref<Button> screenShotShareBtn;
    Ref<SceneObject> screenShotShareCanvas;
    Ref<TutorialPanelConnector> LevelupTutorialPanel;

    void MoveToScorePanel();
    void MoveToAchievementPanel();
    Routine WaitAndMoveToScorePanel();
    int GetTotalScore() const;
    /// Shows the run's screenshot, if one was taken, as a thumbnail that opens the share panel.
    void ShowScreenShot();
    void NewImager(Image&) {}
    void InitLikeBtnsByClickCount() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    int RecordDistance();
    void BankCoins();
    void EndMissions();
    void TakeSouvenir();
    void ShowBest();
    void ShowLevelUpHint();
    Routine anim(int distance);
    void DoubleCoins();
    Routine BeTwiceAsMuch(int from, int to);
    void GoHome();
    void GoToMenuAnd(void (MainUIInputManager::*open)());
    void Retry();
    void SlidePanels(float x, Callback<> onDone);
    bool IsEndless() const;

    int Coin = 0;  // what the run earned
    bool isFirstScoreLoading = true;
};

}  // namespace Kestrow::UI
