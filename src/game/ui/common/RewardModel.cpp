/*
 * Creates the model for a reward under a given parent and pairs it with a title. A board or rider
 * is looked up in the game data and titled by name, while coins and jewels use the caller's
 * templates and are titled by amount.
 */
#include "game/ui/common/RewardModel.h"

#include "engine/scene/Template.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/CharacterData.h"
#include "game/player/effects/Board.h"
#include "game/progression/shop/UICharacterController.h"
#include "game/ui/common/ShownBoard.h"

using Kestrow::GameDataManager;

RewardModel AddRiderModel(SceneObject& parent, int characterIndex) {
    const CharacterData& rider = *GameDataManager::Instance().characterArray.at(characterIndex);
    SceneObject& model = Templates::Find(rider.uiPrefabPath).Instantiate({.parent = &parent});
    model.Require<UICharacterController>().SetDancing();
    return {&model, Tr(rider.name)};
}

RewardModel AddRewardModel(SceneObject& parent, const AdBoxReward& reward, const Template& coins,
                           const Template& jewels) {
    // An index of -1 means that the row has no such prize. The first match wins: with both indices
    // -1, 500 coins and 3 jewels, only the coins are shown.
    if (reward.boardIndex != -1) {
        const BoardData& board = *GameDataManager::Instance().GetBoardByID(reward.boardIndex);
        return {&AddShownBoard(parent, board).Object(), Tr(GameDataManager::replaceName(board.name))};
    }
    if (reward.characterIndex != -1) return AddRiderModel(parent, reward.characterIndex);
    if (reward.coin > 0) return {&coins.Instantiate({.parent = &parent}), Format("<sprite=5>{0}", reward.coin)};
    if (reward.jewel > 0) return {&jewels.Instantiate({.parent = &parent}), Format("<sprite=6>{0}", reward.jewel)};
    // A null model and an empty title, so a caller must check before using the model.
    return {};
}
