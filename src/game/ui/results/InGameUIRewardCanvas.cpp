/*
 * Presents a won board in two steps: an opening effect plays first, then the screen appears with
 * the board's name and a slowly turning model. Open stores the board and the callback that the
 * later steps read, so it has to run before OpenBoardScreen or Close.
 */
#include "game/ui/results/InGameUIRewardCanvas.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/graphics/ViewBlur.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/player/effects/Board.h"
#include "game/ui/effects/OpenEffect.h"

namespace {

constexpr float kTurnSpeed = 45;  // degrees a second

}  // namespace

void InGameUIRewardCanvas::Open(std::shared_ptr<BoardData> bd, Callback<> onFinish) {
    board = std::move(bd);
    finishAction = std::move(onFinish);
    Object().SetActive(true);
    Effect->Play({*this, [this] { OpenBoardScreen(); }});
}

void InGameUIRewardCanvas::OpenBoardScreen() {
    SetViewBlur(true);
    RewardScreen->SetActive(true);
    BoardNameLabel->text = Tr(Kestrow::GameDataManager::replaceName(board->name));
    ShowModel();
    OKButton->onClick.Add(*this, [this] { Close(); });
    isBoardRotating = true;
}

void InGameUIRewardCanvas::ShowModel() {
    const Template recipe = Templates::Find(board->prefabPath);
    // A missing model is only logged. The name and the OK button still work, so the player can go
    // on.
    if (!recipe) {
        Log::Error(Format("The board {0} has no model at {1}", board->name, board->prefabPath));
        return;
    }
    model = recipe.Instantiate({.parent = BoardSpawnTransform});
    if (Board* deck = model->Get<Board>()) deck->ParticleOff();
}

void InGameUIRewardCanvas::Close() {
    isBoardRotating = false;
    // OpenBoardScreen adds this handler at each opening. Left in place, it would make one press
    // close a reopened screen twice.
    OKButton->onClick.Remove(*this);
    if (model) model->Destroy();
    RewardScreen->SetActive(false);
    Object().SetActive(false);
    // Comes last because the callback may call Open again, and hiding the objects after that would
    // undo the new opening.
    finishAction();
}

void InGameUIRewardCanvas::OnFrame() {
    if (!isBoardRotating) return;
    // Scaled by the frame time, so a full turn takes 8 seconds at any frame rate.
    const Quat turn = AngleAxis(kTurnSpeed * Time::Delta(), kUp);
    BoardSpawnTransform->SetLocalRotation(turn * BoardSpawnTransform->LocalRotation());
}
