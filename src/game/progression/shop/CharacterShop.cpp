/*
 * Builds one item for each rider, in the order of the manager's array, so that a position here is
 * also the rider's index there. OnFrame turns the scroll offset into a position and calls
 * RefreshUI when it changes; RefreshUI moves the focus, sets the dance and the select button, and
 * hands the level panel to RefreshCurrentSelectedCharacterLevel. The records are shared with the
 * manager, so a redraw after a purchase or level-up reads the new values.
 */
#include "game/progression/shop/CharacterShop.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/language/Tr.h"
#include "game/core/text/KestrowUtil.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/CharacterData.h"
#include "game/data/records/UserData.h"
#include "game/data/store/MyPlayerPrefs.h"
#include "game/data/tables/CharacterLevelTable.h"
#include "game/progression/shop/RockerAnimationScript.h"
#include "game/progression/shop/SelectButton.h"
#include "game/progression/shop/UICharacterController.h"
#include "game/progression/shop/UIItemEffector.h"

using Kestrow::GameDataManager;

namespace {

constexpr const char* kTooPoorForRider = "没有足够金币";

void ShowValue(Label& label, std::string text, Color color) {
    label.text = std::move(text);
    label.color = color;
}

}  // namespace

void CharacterShop::OnCreate() {
    // Without riders there is nothing to build: the scroll width needs a first item, and the clamp
    // in OnFrame an upper bound of at least 0.
    if (GameDataManager::Instance().characterArray.empty()) return DestroyComponent();
    EnsureItems();
    infoBtn->onClick.Add(*this, [this] { OnClickCharacterInfo(); });
}

void CharacterShop::OnFrame() {
    const float scrolled = Scrolled();
    const auto count = static_cast<int>(characterDatas.size());
    if (scrolled < 0 || scrolled > itemWidth * static_cast<float>(count)) return;
    // One item's room lies before the first rider, hence the minus one: at 300 units (300 + 150) /
    // 300 gives 1 and so position 0, and from 450 on the focus is at 1. Below 150 the result would
    // be -1, which the clamp turns into 0.
    const int position = std::clamp(static_cast<int>((scrolled + itemWidth / 2) / itemWidth) - 1, 0, count - 1);
    // The position is never -1, so the value that OnEnable stores forces a refresh on the next
    // frame that gets this far.
    if (std::exchange(prevIndex, position) != position) RefreshUI(position);
}

void CharacterShop::EnsureItems() {
    // The items are built once; a filled list means that they exist.
    if (!characterDatas.empty()) return;
    characterDatas = GameDataManager::Instance().characterArray;
    for (const auto& character : characterDatas) {
        UIItemEffector& effector = AddItem();
        effector.SetEnabled(false);  // riders neither turn nor take a tint
        SceneObject& model = Templates::Find(character->uiPrefabPath).Instantiate({.parent = effector.Rotator});
        uiCharacterItems.push_back(model.Require<UICharacterController>());
        // Looks the item up by position, so it has to follow the push_back.
        SetUICharacterByLevel(*character, static_cast<int>(uiCharacterItems.size()) - 1);
    }
    CalculateScrollWidth();
}

void CharacterShop::SetCurrentIndex(int position) {
    EnsureItems();
    // The inverse of OnFrame's formula: position 2 scrolls to 900, and (900 + 150) / 300 - 1 gives
    // 2 again. The texts are not refreshed here but by OnFrame, once it sees the new position.
    JumpTo(position, itemWidth * static_cast<float>(position + 1));
}

SceneObject& CharacterShop::GetCharacterObject(int position) {
    EnsureItems();
    return uiCharacterItems.at(position)->Object();
}

std::string CharacterShop::GetCharacterName(int position) const {
    // Reads the manager's array, so a name can be had before the items are built.
    return Tr(GameDataManager::Instance().characterArray.at(position)->name);
}

void CharacterShop::RefreshUI(int position) {
    // The exchange hands the old position to SetIdle and stores the new one, on which Focused()
    // below relies.
    if (position != currFocusedIndex) uiCharacterItems.at(std::exchange(currFocusedIndex, position))->SetIdle();
    const int equipped = GameDataManager::Instance().userData()->selectedCharacterIndex;
    Log::Info(Format("当前角色 : {0},{1}", position, equipped));

    const CharacterData& character = Focused();
    CharacterName->text = Tr(character.name);
    detailText->text = Tr(character.detail);
    uiCharacterItems[position]->SetDancing();

    using State = ::SelectButton::State;
    const State unequipped = character.isBuy ? State::Equip : State::Purchase;
    // Being equipped takes precedence over being owned. The rider is passed along for the price
    // that a purchase shows.
    SelectButton->SetState(position == equipped ? State::Equiped : unequipped, nullptr, &character);
    RefreshCurrentSelectedCharacterLevel();
}

// Fills the panel in layers: the level, values and previews are written first, then the branches
// overwrite what differs for a locked rider or one at the highest level.
void CharacterShop::RefreshCurrentSelectedCharacterLevel() {
    const CharacterData& character = Focused();
    lockBtn->Object().SetActive(!character.isBuy);
    levelupBtn->Object().SetActive(character.isBuy);
    // Added back only for an owned rider below the highest level, so the button does not answer
    // otherwise, and repeated refreshes leave no second handler of this shop.
    levelupBtn->onClick.Remove(*this);
    SetUICharacterByLevel(character, currFocusedIndex);
    updateLeveInfo(character);

    if (!character.isBuy) {
        levelTitle->text = Tr("未解锁");
        // With -1 reached no step is white, and step 0 is highlighted as the next.
        ShowGauge(CharacterLevelState::Normal, -1);
    } else if (character.IsMaxLevel()) {
        ShowGauge(CharacterLevelState::Max, character.level);
        // Has to come after updateLeveInfo, whose previews it replaces with the bare values.
        ShowMaxValues(character);
        levelupBtn->Object().Require<Image>().color = levelUpColorMax;
        levelupBtnText->text = Tr("MAX!");
    } else {
        ShowGauge(CharacterLevelState::Normal, character.level);
        levelupBtn->onClick.Add(*this, [this] { OnLevelupClick(); });
        levelupBtn->Object().Require<Image>().color = levelUpColorNormal;
        const CharacterLevelTable* row = character.GetNextLevelInfo();
        // Without a row for the next level the button shows a price of 0.
        levelupBtnText->text = Tr("升级!\n<sprite=5>{0}", GetTotalCoin(row ? row->priceCost : 0));
    }
}

void CharacterShop::SetUICharacterByLevel(const CharacterData& character, int position) {
    SceneObject* decoration = uiCharacterItems.at(position)->Object().FindDescendant("MaxLv");
    // The decoration is optional; a model without it is left as it is.
    if (decoration) decoration->SetActive(character.IsMaxLevel());
}

void CharacterShop::updateLeveInfo(const CharacterData& character) {
    const std::string highlight = KestrowUtil::ConvertColorToAlpha(levelUpColorNormal, 1);
    const auto preview = [&](Label& label, auto now, auto next) {
        // The label's colour is set back to white because ShowMaxValues may have tinted it for
        // another rider. Only the next value takes the highlight, through the tag in the text.
        ShowValue(label, Format("{0}<sprite=8><color={1}>{2}", now, highlight, next), kWhite);
    };
    levelTitle->text = Format("LV.{0}", character.level);
    abilityTitle->text = getAbilityStr(character);
    preview(*healthValue, character.health, character.MaxHealthByNextLevel());
    preview(*ComboCoinValue, character.comboCoin, character.ComboCoinByNext());
    preview(*defenseValue, character.defense, character.DefenseByNextLevel());
    preview(*abilityValue, character.GetDefaultAbility(), character.GetDefaultAbilityByNext());
}

void CharacterShop::ShowMaxValues(const CharacterData& character) {
    ShowValue(*healthValue, Format("{0}", character.health), levelUpColorMax);
    ShowValue(*ComboCoinValue, Format("{0}", character.comboCoin), levelUpColorMax);
    ShowValue(*defenseValue, Format("{0}", character.defense), levelUpColorMax);
    ShowValue(*abilityValue, Format("{0}", character.GetDefaultAbility()), levelUpColorMax);
}

void CharacterShop::ShowGauge(CharacterLevelState state, int reached) {
    for (int step = 0; step < levelGuageParent->ChildCount(); ++step) {
        Color& color = levelGuageParent->Child(step).Require<Image>().color;
        if (state == CharacterLevelState::Max) {
            color = levelUpColorMax;
        } else {
            // With level 2 reached, steps 0 to 2 are white, step 3 has the highlight and those
            // from 4 on are fully transparent.
            color = step == reached + 1 ? levelUpColorNormal : kWhite.WithAlpha(step <= reached ? 1 : 0);
        }
    }
}

std::string CharacterShop::getAbilityStr(const CharacterData& character) {
    constexpr int kFirstAbility = 4;
    static constexpr const char* kCaptions[]{"完美落地范围", "翻转金币奖励", "额外恢复",         "落地预热时间",
                                             "转弯速度",     "加速持续时间", "完美落地能力恢复", "完美落地金币奖励"};
    Log::Info(Format("默认能力：{0}", character.defaultAbilityIndex));
    // The captions belong to the ability indices 4 to 11: index 4 takes the first and 11 the last.
    // An index outside that range gives an empty caption.
    const int slot = character.defaultAbilityIndex - kFirstAbility;
    return slot >= 0 && slot < std::ssize(kCaptions) ? Tr(kCaptions[slot]) : "";
}

std::string CharacterShop::GetTotalCoin(int64_t price) {
    // Up to and including a million the price is written in full; above it at most two decimals
    // remain, so 1,500,000 becomes 1.5m.
    return price <= kMillion ? std::to_string(price) : Format("{0:0.##}m", static_cast<double>(price) / kMillion);
}

void CharacterShop::OnClickCharacterInfo() {
    Tell(Format("{0}\n\n{1}", Tr(Focused().name), Tr(Focused().detail)), Tr("t023"));
}

void CharacterShop::OnPurchase() {
    // Having exactly the price is enough. A player short of coins gets the message and no
    // animation.
    if (GameDataManager::Instance().totalCoin() < Focused().price) return TellBriefly(Tr(kTooPoorForRider), Tr("OK"));
    animationScript->PlayAnimation();
    TryPurchaseCharacter();
}

void CharacterShop::TryPurchaseCharacter() {
    const auto buy = [this](const Action& succeeded, const Action& failed) {
        GameDataManager::Instance().BuyCharacter(currFocusedIndex, succeeded, failed);
    };
    Purchase(buy, [this] {
        Log::Info("buy character success");
        RefreshUI(currFocusedIndex);
    });
}

void CharacterShop::OnEquip() {
    GameDataManager::Instance().EquipCharacter(currFocusedIndex);
    RefreshUI(currFocusedIndex);
}

void CharacterShop::OnLevelupClick() {
    // Taken off for the duration of the level-up, so that a further click cannot start a second
    // one. The refresh at the end puts it back if the rider can still rise.
    levelupBtn->onClick.Remove(*this);
    const auto succeeded = [this] {
        CheerLevelUp();
        MyPlayerPrefs::CharacterLevelUpExplain.Set(true);
    };
    // The reason passed in is ignored; the message always speaks of too few coins.
    const auto failed = [this](const std::string&) {
        TellBriefly(Tr("升级失败!\n\n{0}", Tr(kTooPoorForRider)), Tr("t023"));
    };
    GameDataManager::Instance().CharacterLevelUp(Focused(), succeeded, failed);
    RefreshCurrentSelectedCharacterLevel();
}
