/*
 * On a navigation key, selects the control below the present one, or `firstSelected` if there is
 * none below or nothing is selected.
 */
#include "game/ui/menu/input/InputNavigator.h"

#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"

void InputNavigator::OnFrame() {
    if (std::ranges::none_of(NavigationKeys, Input::Pressed)) return;
    Control* below = Ui::Selected() ? Ui::Selected()->Neighbour({0, -1}) : nullptr;
    Ui::SetSelected(below ? below : firstSelected.Get());
}
