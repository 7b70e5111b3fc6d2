#include "content/chapters/sea/SeaLook.h"

#include "content/chapters/arctic/ArcticLook.h"

ChapterLook SeaLook() {
    return ArcticLook();
}
