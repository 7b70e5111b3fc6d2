#include "content/chapters/Chapters.h"

#include "content/chapters/arctic/ArcticLook.h"
#include "content/track/ChapterScene.h"

void RegisterChapters() {
    RegisterChapter({.scene = "Arctic",
                     .look = ArcticLook,
                     .tracks = {"arctic", "common"},
                     .thresholds = {.easy = 250, .normal = 650, .hard = 1050}});
}
