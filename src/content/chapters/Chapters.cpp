/*
 * Registers the eight chapter scenes, giving each the function that returns its look and the
 * distances at which the ride gets harder. Seven chapters list a track set of their own followed
 * by the common one, and Neo City refers to those seven instead.
 */
#include "content/chapters/Chapters.h"

#include "content/chapters/arctic/ArcticLook.h"
#include "content/chapters/china/ChinaLook.h"
#include "content/chapters/egypt/EgyptLook.h"
#include "content/chapters/italy/ItalyLook.h"
#include "content/chapters/japan/JapanLook.h"
#include "content/chapters/neocity/NeoCityLook.h"
#include "content/chapters/sea/SeaLook.h"
#include "content/chapters/seoul/SeoulLook.h"
#include "content/track/ChapterScene.h"

void RegisterChapters() {
    // The thresholds rise from easy to hard. No hardcore value is given for this chapter or the
    // next three, so the struct's default applies there.
    RegisterChapter({.scene = "Arctic",
                     .look = ArcticLook,
                     .tracks = {"arctic", "common"},
                     .thresholds = {.easy = 250, .normal = 650, .hard = 1050}});
    // Second here, while the sound service keeps Seoul's music under Chapter7, so neither order
    // can be derived from the other.
    RegisterChapter({.scene = "Seoul",
                     .look = SeoulLook,
                     .tracks = {"seoul", "common"},
                     .thresholds = {.easy = 150, .normal = 550, .hard = 950}});
    RegisterChapter({.scene = "China",
                     .look = ChinaLook,
                     .tracks = {"china", "common"},
                     .thresholds = {.easy = 150, .normal = 450, .hard = 950}});
    RegisterChapter({.scene = "Japan",
                     .look = JapanLook,
                     .tracks = {"japan", "common"},
                     .thresholds = {.easy = 50, .normal = 450, .hard = 850}});
    RegisterChapter({.scene = "Egypt",
                     .look = EgyptLook,
                     .tracks = {"egypt", "common"},
                     .thresholds = {.easy = 50, .normal = 350, .hard = 750, .hardcore = 1150}});
    RegisterChapter({.scene = "Italy",
                     .look = ItalyLook,
                     .tracks = {"italy", "common"},
                     .thresholds = {.easy = 50, .normal = 350, .hard = 650, .hardcore = 1050}});
    RegisterChapter({.scene = "Sea",
                     .look = SeaLook,
                     .tracks = {"sea", "common"},
                     .thresholds = {.easy = 50, .normal = 350, .hard = 650, .hardcore = 950}});

    // Sets no tracks. The strings in endlessOver are the scene names registered above, so renaming
    // a chapter means changing it here too.
    RegisterChapter({.scene = "Neo City",
                     .look = NeoCityLook,
                     .thresholds = {.easy = 50, .normal = 350, .hard = 650, .hardcore = 950},
                     .endlessOver = {"Arctic", "Seoul", "China", "Japan", "Egypt", "Italy", "Sea"}});
}
