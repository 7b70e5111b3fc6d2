#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/text/NumberTexts.h"

class Label;

/// Runs a label's number evenly from one value to another over that much real time. Leaves its colour alone.
Routine CountUp(Ref<Label> label, int64_t from, int64_t to, float seconds,
                std::function<std::string(int64_t)> toText = AmountText);
