/*
 * Builds the gallery page: a scrolling list with a section for each chapter, and in it a card for
 * each of the chapter's paintings. The sections are made from `Chapter::chapterArray` during the
 * build, so the game data has to be loaded first. The reveal flash is made before the list because
 * all cards share that one effect. Each section's rectangle is kept in the scroller under its
 * chapter's ID, and a single popup serves for viewing the paintings.
 */
#include "content/screens/common/Overlays.h"
#include "content/screens/common/Painting.h"
#include "content/screens/common/ScreenClips.h"
#include "content/screens/menu/MenuParts.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/GalleryImage.h"
#include "game/ui/effects/OpenEffect.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/gallery/GalleryImagePopup.h"
#include "game/ui/menu/gallery/GalleryScroller.h"
#include "game/ui/menu/gallery/ImagePopupContainer.h"
#include "game/ui/menu/gallery/MainGalleryUI.h"

using namespace widgets;

namespace {

// On a card 176 high the picture reaches from 6 to 114 and the strip below it from 130 to 170, so
// the two never touch. The cover, the gift and the claim button reuse these spots and move with
// them.
constexpr Spot kPicture = Top(0, 60, 144, 108);
constexpr Spot kBelowPicture = Bottom(0, 26, 144, 40);

OpenEffect& AddUnveiling(SceneObject& card) {
    SceneObject& sheet = Hidden(AddPanel(card, "Unveiling", kPicture, {.color = kWhite, .radius = 0})).Object();
    // The white sheet fades from opaque to clear in 0.7 seconds. `kCovered` is sent at 0.1, when
    // an even fade would still leave it about 0.86 opaque, so a change made to the picture then is
    // hardly seen.
    sheet.Add<Animator>(AnimationClip{.length = 0.7f}
                            .Value("", screen_clips::SetImageAlpha, {{0, 1}, {0.7f, 0}})
                            .Message(0.1f, OpenEffect::kCovered));
    return sheet.Add<OpenEffect>();
}

// Builds the parts for every state of a card at once, without choosing between them. The claim
// button and the title of a complete painting share `kBelowPicture`, so those two states must not
// show together.
void AddPaintingCard(SceneObject& row, const Chapter& chapter, const GalleryImage& image, OpenEffect& flash) {
    SceneObject& root = AddRect(row, image.imagePath, Sized(154, 176));
    auto& card = root.Add<MainGalleryUI>();
    // Despite the field names, both values are IDs from the data and not positions in the lists.
    card.chapterIndex = chapter.chapterID;
    card.imageIndex = image.ID;
    card.EffectObj = flash;

    const Painting painting = AddPainting(root, "Painting", kPicture);
    card.backgroundImage = painting.picture;
    card.pieceImageCover = painting.covers;
    card.GalleryCover = AddUnveiling(root);

    card.NotRewardGotPanel = AddRect(root, "Unclaimed", kPicture);
    Pulse(AddIcon(*card.NotRewardGotPanel, "Gift", TopRight(8, 8, 46, 46), "gift").Object(), 0.15f);
    card.RewardBtn = AddButton(root, "Claim", kBelowPicture, {.color = kSun, .size = 20});
    card.RewardText = Caption(*card.RewardBtn);

    card.CompletePanel = AddRect(root, "Complete");
    card.InfoBtn = MakeButton(AddRect(*card.CompletePanel, "View"));
    // The title is a child of the view button, which is a child of "Complete", so it comes and
    // goes with that panel.
    AddLabel(card.InfoBtn->Object(), "Title", kBelowPicture, {.key = image.name, .size = 16, .wrap = true});
}

UiRect& AddSection(SceneObject& list, const Chapter& chapter, OpenEffect& flash) {
    SceneObject& section = AddCard(list, chapter.MySceneName() + " Paintings", Sized(508, 240));
    AddLabel(section, "Chapter", Top(0, 28, 460, 32),
             {.key = Kestrow::GameDataManager::replaceName(chapter.chapterName), .size = 25});
    // Three cards fit side by side: 3 x 154 + 2 x 8 = 478 of the 500 units. A fourth would need
    // 640, so a chapter with more paintings needs another layout.
    SceneObject& row = AddRow(section, "Paintings", Bottom(0, 102, 500, 176), 8);
    for (const auto& image : chapter.galleryImageList) AddPaintingCard(row, chapter, *image, flash);
    return section.Require<UiRect>();
}

void AddPaintingPopup(SceneObject& parent) {
    SceneObject& holder = AddRect(parent, "Image Popups");
    const Dialog dialog =
        AddDialog(holder, "Painting Popup", {.size = {490, 580}, .close = "Painting Close", .dim = 0.7f});
    auto& popup = Hidden(dialog.root).Add<GalleryImagePopup>();
    // Frame and picture have the same middle, and the frame is 24 larger both ways, which leaves a
    // rim of 12 on each side. It has to be added first to lie behind the picture.
    AddPanel(dialog.card, "Frame", Top(0, 228, 444, 339), {.color = kSun, .radius = 12, .lip = 6});
    popup.backgroundImage = AddPanel(dialog.card, "Picture", Top(0, 228, 420, 315), {.color = kWhite});
    popup.ImageTitle = dialog.title;
    popup.ImageAuthor = AddLabel(dialog.card, "Author", Top(0, 444, 430, 60), {.size = 22, .color = kMuted});
    popup.CloseButton = dialog.close;
    popup.CloseBtn2 = AddButton(dialog.card, "Painting OK", Bottom(0, 56, 240, 60), {.key = "OK"});
    // The container sits on the holder, which stays active, while just the dialog inside is
    // hidden. On the dialog's root it would be switched off together with the popup that it refers
    // to.
    holder.Add<ImagePopupContainer>().MainGalleryImagePopup = popup;
}

}  // namespace

void AddGalleryOverlay(const MenuFrame& frame) {
    const MenuPage page =
        AddOverlayPage(frame, "Gallery Page", MainUITransition::GALLERY, "menu.gallery", Rgb(0x5A4BD1), Rgb(0xC9C2F7));
    // The popup is a sibling of the page, added after it, so it lies above the page. The flash
    // goes into the modals and so covers the balances too.
    AddPaintingPopup(frame.overlays);
    OpenEffect& flash = AddRevealFlash(frame.modals);

    auto& scroller = page.body.Add<GalleryScroller>();
    scroller.list = AddScrollList(page.body, "Gallery List", Whole(), {.spacing = 22, .padding = 18});
    SceneObject& sections = scroller.list->content->Object();
    for (const auto& chapter : Chapter::chapterArray) {
        scroller.sections[chapter->chapterID] = AddSection(sections, *chapter, flash);
    }
    frame.menu.GalleryUI = page.root;
    frame.menu.GalleryImageParent = sections;
}
