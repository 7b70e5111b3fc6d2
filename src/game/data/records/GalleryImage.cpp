/*
 * Checks a painting's pieces and makes independent copies of it. A painting without pieces counts
 * as complete.
 */
#include "game/data/records/GalleryImage.h"

#include <algorithm>

bool GalleryImage::IsComplete() const {
    return std::ranges::all_of(pieceList, &GalleryImagePiece::isCollected);
}

void GalleryImage::SetPieceID() {
    for (const auto& piece : pieceList) piece->galleryImageID = ID;
}

std::shared_ptr<GalleryImage> GalleryImage::Snapshot() const {
    auto copy = std::make_shared<GalleryImage>(*this);
    for (auto& piece : copy->pieceList) {
        piece = std::make_shared<GalleryImagePiece>(*piece);
        // Points the new piece at the copy; otherwise it would still name the live painting.
        piece->parentImage = copy;
    }
    return copy;
}
