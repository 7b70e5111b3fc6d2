#include "content/chapters/italy/ItalyLook.h"

#include "content/chapters/arctic/ArcticLook.h"

ChapterLook ItalyLook() {
    return ArcticLook();
}
