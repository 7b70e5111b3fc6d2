/*
 * Fills the popup from a gallery image, shows it and puts a closing job on the back-button stack.
 * Either close button goes through `Close`, which takes that job off before hiding the popup.
 */
#include "game/ui/menu/gallery/GalleryImagePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/language/Tr.h"
#include "game/data/records/GalleryImage.h"
#include "game/ui/menu/MainUIInputManager.h"

namespace {

using Kestrow::UI::MainUIInputManager;

std::string YearText(int year) {
    // Tested first, so that the marker for an unknown year is never printed as a number.
    if (year == GalleryImage::kUnknownYear) return "?";
    // A negative year loses its sign: -500 is passed on as 500 with the BC text, while 1889 is
    // printed as it is.
    return year < 0 ? Tr("BC {0}", -year) : std::to_string(year);
}

}  // namespace

void GalleryImagePopup::OnCreate() {
    CloseButton->onClick.Add(*this, [this] { Close(); });
    CloseBtn2->onClick.Add(*this, [this] { Close(); });
}

void GalleryImagePopup::ShowImage(const GalleryImage& imageObj) {
    backgroundImage->sprite = Sprite::Load("Gallery/" + imageObj.imagePath);
    ImageTitle->text = Tr(imageObj.name);
    ImageAuthor->text = Format("{0}\n({1})", Tr(imageObj.artist), YearText(imageObj.year));
    Object().SetActive(true);
    // This runs `CloseAction` rather than `Close`, because the stack has already taken the job off
    // when it runs it.
    MainUIInputManager::backBtnJobStack.Push(*this, [this] { CloseAction(); });
}

void GalleryImagePopup::Close() {
    MainUIInputManager::backBtnJobStack.Remove(*this);
    CloseAction();
}

void GalleryImagePopup::CloseAction() {
    Object().SetActive(false);
}
