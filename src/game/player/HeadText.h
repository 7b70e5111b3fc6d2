#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

class Label;

/// The text that pops up over the hero's head for a second. A new one replaces the last.
class HeadText : public Tracked {
public:
    /// Takes the label and hides it.
    void Attach(Label& headLabel);
    void ShowText(std::string text, std::optional<Color> color);
    /// Amounts add up for as long as the text stays up.
    void ShowAmount(int amount, bool isCoin);

private:
    void Show(std::string text, Color color);
    Routine Pop();

    Ref<Label> label;
    RoutineHandle popping;
    int prevEarnCoinAmount = 0;
};
