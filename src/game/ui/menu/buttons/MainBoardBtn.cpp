#include "game/ui/menu/buttons/MainBoardBtn.h"

#include "engine/base/Format.h"
#include "engine/ui/ModelView.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/UserData.h"
#include "game/player/effects/Board.h"
#include "game/progression/shop/UIItemEffector.h"
#include "game/ui/common/ShownBoard.h"

void MainBoardBtn::ChangeBoardData(const BoardData& bd) {
    ClearModels(*ModelContainer);
    Board& board = AddShownBoard(*ModelContainer, bd);
    ItemEffector->Rotator = board.Object();
    ItemEffector->SetBoardRenderer(*board.BoardRenderer);
    ItemEffector->SetLock(false);
    ModelViewer->Fit();
}

void MainBoardBtn::OnFrame() {
    const auto* data = Kestrow::GameDataManager::Existing();
    if (!data || !data->userData()) return;
    const int index = data->userData()->selectedBoardIndex;
    if (index < 0 || index >= std::ssize(data->boardArray()) || std::exchange(lastSelectedIndex, index) == index)
        return;
    Log::Info(Format("equip board index:{0}", index));
    ChangeBoardData(*data->boardArray()[index]);
}
