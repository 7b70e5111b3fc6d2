#include "game/ui/common/RewardPopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/CharacterData.h"
#include "game/data/tables/AdBoxReward.h"
#include "game/ui/common/ShownBoard.h"

using Kestrow::GameDataManager;

void RewardPopup::ShowPopup(const AdBoxReward& rInfo) {
    ClearModels(*ModelContainer);
    const GameDataManager& data = GameDataManager::Instance();
    if (rInfo.boardIndex != -1) {
        const BoardData& board = *data.GetBoardByID(rInfo.boardIndex);
        AddShownBoard(*ModelContainer, board);
        TitleText->text = Tr(GameDataManager::replaceName(board.name));
    } else if (rInfo.characterIndex != -1) {
        const CharacterData& rider = *data.characterArray.at(rInfo.characterIndex);
        Templates::Find(rider.uiPrefabPath).Instantiate({.parent = ModelContainer});
        TitleText->text = Tr(rider.name);
    } else if (rInfo.coin > 0) {
        GoldPrefab.Instantiate({.parent = ModelContainer});
        TitleText->text = Format("<sprite=5>{0}", rInfo.coin);
    } else if (rInfo.jewel > 0) {
        GemPrefab.Instantiate({.parent = ModelContainer});
        TitleText->text = Format("<sprite=6>{0}", rInfo.jewel);
    }
    ownObject->SetActive(true);
    cve->Fit();
}

void RewardPopup::Close() {
    ownObject->SetActive(false);
}
