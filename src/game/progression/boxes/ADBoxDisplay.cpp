/*
 * Keeps a displayed box model in step with the player's current box. CreateCurrentAdBox builds the
 * model and picks the progress; OnFrame then polls the data, updates the countdown and switches
 * over when the wait ends or the box is gone. Switch is virtual and passes the progress on to the
 * model's animator, so subclasses hang their own widgets on it.
 */
#include "game/progression/boxes/ADBoxDisplay.h"

#include "engine/base/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/progression/boxes/AdboxContainer.h"

using Kestrow::GameDataManager;

void ADBoxDisplay::CreateCurrentAdBox() {
    const auto box = GameDataManager::Instance().CurrentAdBox();
    if (!box) {
        DestroyCurrentSelectedBox();
        return Switch(Progress::Empty);
    }
    CreateCurrentSelectedBox(box->type);
    ShowTimeLeft(*box);
    // Comes last, because Switch sets a trigger on the new model and an override may read the
    // `percent` that ShowTimeLeft has just worked out.
    Switch(box->IsOpenable() ? Progress::Completed : Progress::Progressing);
}

SceneObject& ADBoxDisplay::CreateCurrentSelectedBox(int type) {
    DestroyCurrentSelectedBox();
    SceneObject& model = BoxPrefabs.at(type).Instantiate({.parent = ModelContainer});
    currentSelectedBoxObject = model;
    currAdboxModel = model.Require<AdboxContainer>();
    currAdboxModel->DisableFX();
    ModelViewer->Fit();
    return model;
}

void ADBoxDisplay::DestroyCurrentSelectedBox() {
    // Cleared even without a model object, so that Switch has no animator to reach until the next
    // box is created.
    currAdboxModel = nullptr;
    if (!currentSelectedBoxObject) return;
    currentSelectedBoxObject->SetActive(false);
    currentSelectedBoxObject->Destroy();
    currentSelectedBoxObject = nullptr;
}

void ADBoxDisplay::Switch(Progress newProgress) {
    currProgress = newProgress;
    if (currAdboxModel) currAdboxModel->SetTrigger(newProgress);
}

void ADBoxDisplay::OnFrame() {
    if (!GameDataManager::IsExist()) return;  // logged out
    const auto box = GameDataManager::Instance().CurrentAdBox();
    if (!box) {
        // An opening goes on although its box has already left the data, or its animation would be
        // cut off.
        if (currProgress != Progress::Empty && currProgress != Progress::Opening) Switch(Progress::Empty);
    } else if (currProgress == Progress::Progressing) {
        box->IsOpenable() ? Switch(Progress::Completed) : ShowTimeLeft(*box);
    }
}

void ADBoxDisplay::ShowTimeLeft(const AdBox& box) {
    const int64_t remaining = box.endDate - WallClock::Now();
    // With 100 left of a waiting time of 400 this is 0.75. Clamping keeps it at 1 for a box that
    // is overdue.
    percent = Clamp01(1 - static_cast<float>(remaining) / static_cast<float>(AdBox::WaitingTime(box.type)));
    TimeText->text = CountdownText(remaining);
}
