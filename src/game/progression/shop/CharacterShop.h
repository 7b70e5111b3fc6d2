#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "game/progression/shop/CarouselShop.h"

class Button;
class Label;
class UICharacterController;
struct CharacterData;

/// The carousel in which riders are bought, equipped and levelled. Its items are built when they are first needed.
class CharacterShop : public CarouselShop {
public:
    enum class CharacterLevelState { Normal = 0, Max = 2 };

    /// The content has the room of one item before the first.
    static constexpr float itemWidth = 300;

    Ref<Label> CharacterName, levelTitle, detailText;
    Ref<SceneObject> levelGuageParent;  // a child with an image for each level from 0
    Ref<Label> abilityTitle;
    Ref<Label> healthValue, abilityValue, ComboCoinValue, defenseValue;
    Ref<Button> lockBtn, levelupBtn, infoBtn;
    Ref<Label> levelupBtnText;
    Color levelUpColorNormal;  // of what the next level brings
    Color levelUpColorMax;

    void SetCurrentIndex(int position);
    void RefreshUI(int position);
    SceneObject& GetCharacterObject(int position);
    /// In the player's language.
    std::string GetCharacterName(int position) const;
    /// The caption of the ability that is shown for a rider.
    static std::string getAbilityStr(const CharacterData& character);
    /// A price as the level-up button shows it.
    static std::string GetTotalCoin(int64_t price);

    // For the rider in focus
    void OnClickCharacterInfo();
    void OnPurchase();
    void TryPurchaseCharacter();
    void OnEquip();
    void OnLevelupClick();
    void RefreshCurrentSelectedCharacterLevel();

    void OnCreate() override;
    void OnEnable() override { prevIndex = -1; }
    void OnFrame() override;

private:
    void EnsureItems();
    CharacterData& Focused() const { return *characterDatas.at(currFocusedIndex); }
    void SetUICharacterByLevel(const CharacterData& character, int position);
    void updateLeveInfo(const CharacterData& character);
    void ShowMaxValues(const CharacterData& character);
    /// Steps up to `reached` are white, and the one after them is highlighted.
    void ShowGauge(CharacterLevelState state, int reached);

    std::vector<std::shared_ptr<CharacterData>> characterDatas;
    std::vector<Ref<UICharacterController>> uiCharacterItems;
    int prevIndex = -1;  // the position shown; -1 until one is
};
