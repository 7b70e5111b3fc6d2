/*
 * Each time it is enabled, jumps the list to the selected chapter's section; `at` throws if that
 * chapter has none.
 */
#include "game/ui/menu/gallery/GalleryScroller.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/UserData.h"

void GalleryScroller::OnEnable() {
    list->JumpTo(*sections.at(Kestrow::GameDataManager::Instance().userData()->selectChapterID));
}
