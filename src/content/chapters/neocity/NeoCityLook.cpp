#include "content/chapters/neocity/NeoCityLook.h"

#include "content/chapters/arctic/ArcticLook.h"

ChapterLook NeoCityLook() {
    return ArcticLook();
}
