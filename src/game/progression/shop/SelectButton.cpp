/*
 * Shows the one button whose place in Buttons equals the state's value, so both must keep the same
 * order. The price is written only for Purchase, and a rider goes before a board.
 */
#include "game/progression/shop/SelectButton.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/CharacterData.h"

void SelectButton::SetState(State state, const BoardData* board, const CharacterData* character) {
    for (size_t i = 0; i < Buttons.size(); ++i) Buttons[i]->SetActive(i == static_cast<size_t>(state));
    if (state != State::Purchase || (!board && !character)) return;
    CostText->text = Format("{0} {1}", "<sprite=5>", character ? character->price : board->price);
}
