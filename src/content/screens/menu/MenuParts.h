#pragma once

#include "content/screens/menu/MenuFrame.h"

class InfiniteRankOverlay;

// The parts of the main menu, each of which wires itself to the frame's rules.

/// The camera and the row of stage models.
void AddStageWorld(const MenuFrame& frame);
/// What slides with the carousel (title cards, play buttons), its dots and its arrows.
void AddStageStrips(const MenuFrame& frame);
/// The tiles along the bottom, the settings button and the offers at the sides.
void AddHomeButtons(const MenuFrame& frame);
void AddLevelPanel(const MenuFrame& frame);
void AddStageOverlay(const MenuFrame& frame);
InfiniteRankOverlay& AddRankingOverlay(const MenuFrame& frame);
void AddGalleryOverlay(const MenuFrame& frame);
void AddSettingsOverlay(const MenuFrame& frame);
/// The one-time guides, over everything that they point at.
void AddMenuGuides(const MenuFrame& frame);
