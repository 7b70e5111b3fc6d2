#pragma once

#include <memory>

struct GalleryImage;

/// One cell of a painting.
struct GalleryImagePiece {
    int galleryImageID = 0;
    int pieceID = 0;  // position in the painting's `pieceList`
    bool isCollected = false;
    std::weak_ptr<GalleryImage> parentImage;  // set when the piece is drawn in a run
};
