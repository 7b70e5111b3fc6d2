#include "game/ui/menu/buttons/MainCharacterBtn.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/CharacterData.h"
#include "game/progression/missions/clsUserAchievement.h"

void MainCharacterBtn::ChangeCharacterData(const CharacterData& cd) {
    const bool pictured = cd.index >= 0 && cd.index < std::ssize(characterBtnSprites);
    if (!pictured) Log::Info("Character sprite is not exist");
    characterBtnImage->sprite = characterBtnSprites.at(pictured ? cd.index : 0);
    clsUserAchievement::LogIn(1);
    levelText->text = Format("LV.{0}", cd.level);
}

void MainCharacterBtn::OnFrame() {
    const auto* data = Kestrow::GameDataManager::Existing();
    if (!data || !data->userData()) return;
    ChangeCharacterData(*data->GetEquipedCharacter());
    levelupImage->Object().SetActive(data->IsLevelUpAvailable());
}
