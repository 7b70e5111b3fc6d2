#pragma once

#include <memory>

#include "game/data/records/GalleryImage.h"

/// One find of a run: the piece, and its painting as it stood right afterwards.
struct GalleryPieceParentPare {
    std::shared_ptr<GalleryImage> imageParent;
    std::shared_ptr<GalleryImagePiece> selectedPiece;
};
