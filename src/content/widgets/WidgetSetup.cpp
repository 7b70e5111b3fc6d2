/*
 * Sets two interface-wide hooks: the sprites that labels may show within their text, and the sound
 * of a click.
 */
#include "content/widgets/WidgetSetup.h"

#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/core/audio/SoundManager.h"

void RegisterWidgets() {
    Label::SetInlineSprites({"icons/times_2", "icons/times_3", "icons/times_4", "icons/times_5", "icons/times_10",
                             "icons/coin", "icons/jewel", "icons/difficulty", "icons/becomes"});
    Ui::SetClickFeedback([] { PlaySound(&SoundManager::UIClick); });
}
