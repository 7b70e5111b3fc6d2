#pragma once

#include <memory>

#include "content/models/riders/RiderPose.h"

struct AnimatorController;

/// Everything a rider does in a run, by the hero's triggers; the float "Direction" deepens his crouch in turns.
std::shared_ptr<const AnimatorController> RidingController();

/// How he hangs from the glider or the rocket, whose handles are made to meet his hands.
RiderPose HangingPose();
