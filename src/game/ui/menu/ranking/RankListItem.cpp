/*
 * Sets a row's texts, highlight image and text colours in one call, so a reused row keeps nothing
 * of its former entry.
 */
#include "game/ui/menu/ranking/RankListItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void RankListItem::SetText(std::string rank, std::string id, std::string score, bool isHighlighted) {
    RankText->text = std::move(rank);
    IDText->text = std::move(id);
    ScoreText->text = std::move(score);
    HighlightImage->SetEnabled(isHighlighted);
    RankText->color = IDText->color = ScoreText->color = isHighlighted ? HighlightTextColor : normalTextColor;
}
