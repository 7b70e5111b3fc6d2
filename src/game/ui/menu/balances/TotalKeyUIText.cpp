#include "game/ui/menu/balances/TotalKeyUIText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/core/text/NumberTexts.h"

namespace Kestrow::UI {

void TotalKeyUIText::SetKeyText() {
    amount = dataManager->totalKeys();
    Object().Require<Label>().text = AmountText(amount);
}

void TotalKeyUIText::OnFrame() {
    if (dataManager && dataManager->totalKeys() != amount) SetKeyText();
}

}  // namespace Kestrow::UI
