/*
 * Shows the current box's waiting time on a menu button, as a ring that fills up and a badge once
 * it is ready. It relies on the base class for the model and countdown, and adds a check for a
 * changed box.
 */
#include "game/progression/boxes/BoxOpenButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GameDataManager.h"

using Kestrow::GameDataManager;

void BoxOpenButton::OnFrame() {
    if (!GameDataManager::IsExist()) return;  // logged out
    const auto box = GameDataManager::Instance().CurrentAdBox();
    // Stores the new box and compares the old pointer with it, so the model is rebuilt only when
    // another box, or none, has become current.
    if (std::exchange(_lastAdsBox, box) != box) CreateCurrentAdBox();
    ADBoxDisplay::OnFrame();
    if (currProgress == Progress::Progressing) ProgressImage->fillAmount = percent;
}

void BoxOpenButton::Switch(Progress newProgress) {
    ADBoxDisplay::Switch(newProgress);
    // These two leave the ring and badge as they were.
    if (newProgress == Progress::New || newProgress == Progress::Opening) return;
    const bool ready = newProgress == Progress::Completed;
    ProgressImage->SetEnabled(newProgress != Progress::Empty);
    ProgressImage->color = ready ? CompleteColor : ProgressColor;
    ProgressImage->fillAmount = ready ? 1 : percent;
    BadgeImage->SetEnabled(ready);
    BadgeImage->sprite = CompleteSprite;
    TimeText->SetEnabled(newProgress == Progress::Progressing);
    // Must follow the base class's frame logic closely: once inactive, the button no longer polls
    // for a new box by itself.
    if (newProgress == Progress::Empty) Object().SetActive(false);
}

void BoxOpenButton::OpenInventory() {
    GameDataManager::Instance().OpenAdBox({}, {});
}
