#pragma once

/// The widget kit, whole. A screen reads as a description:
///
///     using namespace widgets;
///     SceneObject& canvas = AddCanvas(scene, "Canvas");
///     Dialog pause = AddDialog(canvas, "Pause", {.size = {440, 360}, .titleKey = "Paused"});
///     screen.score = AddLabel(pause.card, "Score", Top(0, 110, 360, 50), {.size = 40});
///     screen.resume = AddButton(pause.card, "Resume", Bottom(0, 70, 280, 68), {.key = "Resume", .icon = "play"});
///
/// Every call adds one named child, on top of its earlier siblings. Icons are named by their file in
/// assets/images/icons, other pictures by their path under assets/images.

#include "content/Palette.h"
#include "content/widgets/Buttons.h"
#include "content/widgets/Dialogs.h"
#include "content/widgets/Frames.h"
#include "content/widgets/Labels.h"
#include "content/widgets/Lists.h"
#include "content/widgets/Meters.h"
#include "content/widgets/Motion.h"
#include "content/widgets/Panels.h"
#include "engine/scene/Scene.h"
