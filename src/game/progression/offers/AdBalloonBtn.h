#pragma once

#include "engine/scene/Component.h"

/// Marks the collider of the menu's balloon, a tap on which pays coins for a video.
class AdBalloonBtn : public Component {};
