#pragma once

#include "content/widgets/Frames.h"

class TutorialManager;

/// Of the button that closes a card, on the screen.
inline constexpr widgets::Spot kLessonButtonSpot = widgets::Mid(0, -140, 280, 70);

/// Adds one hidden card for each `Lesson`, in their order, and enters their parts in the manager.
void AddLessonCards(SceneObject& cards, TutorialManager& tutorial);
