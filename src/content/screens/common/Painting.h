#pragma once

#include <string>
#include <vector>

#include "content/widgets/Frames.h"

class Image;

/// A painting in its frame, under one cover for each of its eight pieces.
struct Painting {
    SceneObject& frame;
    Image& picture;
    /// In the order of the pieces. A cover hides its piece as far as its own colour is opaque. Its first child,
    /// inactive at first, is the shine of a new piece, whose animator takes the trigger "Play".
    std::vector<Ref<Image>> covers;
};

/// The spot is the picture's, which is 4 wide to 3 high; the frame lies around it.
Painting AddPainting(SceneObject& parent, std::string name, const widgets::Spot& spot);
