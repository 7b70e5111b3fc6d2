#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Color.h"

class Image;

namespace Kestrow::Achievement {

class TolvaneAchievement;

/// How a mission reads, on a row and on the toast. One that counts the blocks of a colour is written in that colour.
class MissionFace {
public:
    /// `colorOfSet` gives the colour of a colour set, from 0 to 3.
    MissionFace(const TolvaneAchievement& shown, const std::function<Color(int)>& colorOfSet);

    std::string Title() const;
    /// What was counted, also past the target.
    std::string Progress() const;
    /// What was counted, up to the target: the toast of a cleared mission reads as full, not as "3495 / 20".
    std::string ProgressWithinTarget() const;
    /// "/ 20", in the mission's colour at `alpha`.
    std::string Target(float alpha = 1) const;
    /// Fills the bar. A cleared mission loses its key, and the bar's child "Image" turns black.
    void ShowBar(Image& bar, Image& key) const;

private:
    std::string Tinted(std::string text, float alpha = 1) const;
    std::string Amount(float amount) const;

    const TolvaneAchievement& mission;
    std::optional<Color> color;
};

}  // namespace Kestrow::Achievement
