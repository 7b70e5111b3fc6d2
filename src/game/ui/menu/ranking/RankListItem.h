/*
 * Declares a row whose three labels share one of two colours, chosen by the same flag that enables
 * the highlight image.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Image;
class Label;

/// A row of the ranking.
class RankListItem : public Component {
public:
    Ref<Image> HighlightImage;
    Color HighlightTextColor;
    Color normalTextColor;
    Ref<Label> RankText, IDText, ScoreText;

    void SetText(std::string rank, std::string id, std::string score, bool isHighlighted);
};
