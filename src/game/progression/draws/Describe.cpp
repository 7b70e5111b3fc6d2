/*
 * Fills four labels with the board in PlayerPrefsTools::UnLockBoardData each time the component is
 * enabled.
 */
#include "game/progression/draws/Describe.h"

#include "engine/ui/Label.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/store/PlayerPrefsTools.h"

void Describe::OnEnable() {
    const auto& board = PlayerPrefsTools::UnLockBoardData;
    // Without such a board, the labels keep the text they had.
    if (!board) return;
    boardName->text = Tr(Kestrow::GameDataManager::replaceName(board->name));
    m_txtLv->text = Format("LV:{0}", board->level);
    m_txtCoin->text = Format("X{0}", board->CoinAdition);
    m_txtRentalCoin->text = Tr("{0}<sprite=5>/秒", Format("{0:F1}", board->perEarning));
}
