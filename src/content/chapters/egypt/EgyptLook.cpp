#include "content/chapters/egypt/EgyptLook.h"

#include "content/chapters/arctic/ArcticLook.h"

ChapterLook EgyptLook() {
    return ArcticLook();
}
