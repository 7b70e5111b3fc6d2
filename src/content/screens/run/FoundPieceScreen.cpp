/*
 * Builds the dialog for a found piece of a painting: the picture with its covers, a prize row and
 * a button to continue. The alternative states of the prize row are all created here and handed to
 * InGameGalleryUI, which holds a reference to each.
 */
#include "content/screens/common/Painting.h"
#include "content/screens/run/RunScreens.h"
#include "content/widgets/Widgets.h"
#include "game/progression/gallery/InGameGalleryUI.h"

using namespace widgets;

void AddFoundPieceScreen(SceneObject& canvas) {
    SceneObject& root = AddRect(canvas, "Found Piece");
    auto& gallery = root.Add<InGameGalleryUI>();
    const Dialog dialog = AddDialog(root, "Panel", {.size = {480, 600}, .titleKey = "piece.title"});
    SceneObject& card = dialog.card;
    // Only the dialog is hidden. The component sits on the root outside it, which stays active.
    gallery.panel = Hidden(dialog.root);

    const Painting painting = AddPainting(card, "Painting", Top(0, 226, 408, 306));
    gallery.backgroundImage = painting.picture;
    gallery.pieceImageCover = painting.covers;

    SceneObject& prize = AddPanel(card, "Prize", Top(0, 446, 434, 64)).Object();
    // Icons share one spot and notes another, so just one of each should be visible at a time. The
    // note keeps clear of its neighbours: the icon ends at 34 + 20 = 54 from the left and the
    // reward at 64 + 50 = 114 from the right.
    const Spot mark = Left(34, 0, 40, 40), note = Inset(62, 4, 116, 4);
    const auto addNote = [&](const char* name, const char* key) -> SceneObject& {
        return AddLabel(prize, name, note, {.key = key, .size = 18, .align = Align::Left, .wrap = true}).Object();
    };
    gallery.NotCompleted = AddIcon(prize, "Unfinished", mark, "gift").Object();
    gallery.Completed = AddIcon(prize, "Finished", mark, "trophy").Object();
    gallery.NotRewardGotPanel = addNote("Pending", "piece.pending");
    gallery.RewardGotPanel = addNote("Paid", "piece.paid");
    gallery.ClaimPanel = addNote("Claim", "piece.claim");
    gallery.ImageReward = AddLabel(prize, "Reward", Right(64, 0, 100, 40), {.size = 26, .align = Align::Right});
    gallery.BackBtn = AddButton(card, "Piece Continue Btn", Bottom(0, 62, 290, 68), {.key = "piece.continue"});
}
