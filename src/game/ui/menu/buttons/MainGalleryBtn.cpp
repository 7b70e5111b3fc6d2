#include "game/ui/menu/buttons/MainGalleryBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/sdk/AdBreak.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/ChapterData.h"
#include "game/ui/menu/MainUITransition.h"

void MainGalleryBtn::ShowNoti(int totalCount) {
    noti->SetActive(totalCount != 0);
    notiText->text = std::to_string(totalCount);
}

void MainGalleryBtn::OnCreate() {
    btn->onClick.Add(*this, [this] {
        RequestAdBreak();
        mainUITransition->Switch(MainUITransition::GALLERY);
    });
}

void MainGalleryBtn::OnFrame() {
    const auto* data = Kestrow::GameDataManager::Existing();
    if (!data || !data->chapterData) return;
    const int total = data->chapterData->GetTotalCompleteImageCount();
    if (std::exchange(lastTotalCount, total) != total) ShowNoti(total);
}
