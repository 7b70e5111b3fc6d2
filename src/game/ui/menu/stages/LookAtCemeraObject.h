#pragma once

#include "engine/scene/Component.h"

/// Marks a part of a stage model that is authored facing the camera. It does not turn it.
class LookAtCemeraObject : public Component {};
