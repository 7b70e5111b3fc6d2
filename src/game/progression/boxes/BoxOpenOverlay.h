#pragma once

#include <string>

#include "game/progression/boxes/ADBoxDisplay.h"

class Button;
class OpenEffect;
class UIItemEffector;
class UIPopup;
struct AdBoxReward;

/// The menu's page of reward boxes: the current one large, a slot for each type, and the opening with its reward.
class BoxOpenOverlay : public ADBoxDisplay {
public:
    // The children of a slot's button: its selection marker, the bubble that holds its time, and its ready marker.
    static constexpr const char *kSelectedMark = "Down Img", *kTimeBubble = "Time bobble", *kReadyMark = "Complete Img";
    /// The language keys of the types' names.
    static constexpr std::array<const char*, AdBox::kTypeCount> kNames{"稀有", "精英", "史诗", "传说"};

    Ref<Label> TitleText;
    Ref<SceneObject> AdBtn;      // makes a waiting box ready for a video
    Ref<SceneObject> OpenBtn;    // shown while the box is ready
    Ref<SceneObject> EmptyHint;  // says where boxes are found
    Ref<UIPopup> PopupObject;
    Ref<OpenEffect> EffectObj;
    Ref<UIItemEffector> ItemEffector;
    Template GoldPrefab, GemPrefab;
    Ref<SceneObject> OKBtnPanel;  // all that goes with a reward
    Ref<Button> OKButton;
    Ref<Label> AbilityText;                                               // of a board that was won
    std::array<Ref<Button>, AdBox::kTypeCount> BoxBtns;                   // by type, as the next
    std::array<Ref<SceneObject>, AdBox::kTypeCount> BoxesModelContainer;  // the first child is the slot's model
    Ref<Button> InfoBtn, ExitInfoBtn;
    Ref<SceneObject> InfoPanel;

    /// Shows in each slot whether a box of its type is held.
    void CreateBoxes();
    virtual void ShowBoxByType(int type);
    void HideBoxByType(int type);
    void Switch(Progress newProgress) override;

    void OnBoxOpenClick();
    /// The box is paid by now: it springs open, and its reward appears behind the flash.
    void OpenAdBox(const AdBoxReward& reward);
    /// `msg` is a language key.
    void FailOpenAdBox(const std::string& msg);
    void ShowReward(const AdBoxReward& reward);
    void Delete();
    /// The speed-up.
    void ShowAd();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Select(int type);
    void ShowSlotStates();
    void ShowBoardDetails(int boardIndex);
    void CloseReward();
    /// Puts any reward away, and shows the boxes as they are now.
    void ShowBoxes();

    Quat restRotation = kNoRotation;  // of `ModelContainer`
    bool isModelRotating = false;
    bool isLoading = false;  // a video is running
};
