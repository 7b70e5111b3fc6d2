/*
 * Lays the boards out as a carousel, the owned ones first, and takes the focus from how far the
 * content is scrolled. UpdateOrder decides the order, Init builds the items from it, and RefreshUI
 * moves the focus and redraws the texts and buttons, so purchases, equipping and level-ups all end
 * there. The records, models and effectors are parallel lists that share one position and are
 * refilled together. EnsureItems has to run before a position is looked up, since a changed order
 * moves the boards.
 */
#include "game/progression/shop/BoardShop.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/core/language/Tr.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/MyPlayerPrefs.h"
#include "game/player/effects/Board.h"
#include "game/progression/missions/LevelStarsTool.h"
#include "game/progression/shop/RockerAnimationScript.h"
#include "game/progression/shop/SelectButton.h"
#include "game/progression/shop/UIItemEffector.h"
#include "game/ui/common/ShownBoard.h"
#include "game/ui/menu/MainUITransition.h"

using Kestrow::GameDataManager;

namespace {

constexpr const char* kTooPoorForBoard = "没有足够的金币";

// Gates both the hint for a new board and the flag that a board level-up sets.
bool FirstLevelIsMastered() {
    return GameDataManager::Instance().GetChapterLevel(0)->stars == 3;
}

}  // namespace

void BoardShop::OnCreate() {
    levelUpBtn->onClick.Add(*this, [this] { LevelUpClick(); });
}

// The refresh is needed even when nothing is rebuilt, since the focused board's record may have
// changed while the shop was closed.
void BoardShop::OnEnable() {
    EnsureItems();
    RefreshUI(currFocusedIndex);
}

void BoardShop::OnFrame() {
    constexpr float itemWidthHalf = 120;  // more than half: the next board takes the focus early
    constexpr float kLogInterval = 3;     // seconds

    const float scrolled = Scrolled();
    // While the content is pulled beyond either end the last focus stays. This also bounds the
    // position below: at the far end the sum is the last position plus 120/190, which truncates to
    // the last position.
    if (scrolled < 0 || scrolled > itemWidth * static_cast<float>(boardItems.size() - 1)) return;
    // The focus changes 70 units into an item, not at 95: at 70, (70 + 120) / 190 gives 1, and at
    // 69 it still gives 0.
    const auto position = static_cast<int>((scrolled + itemWidthHalf) / itemWidth);
    if (position != currFocusedIndex) RefreshUI(position);

    timer2 += Time::Delta();
    if (timer2 < kLogInterval) return;
    timer2 = 0;
    Log::Info(Format("board shop: ({0} + {1}) / {2} = {3}", scrolled, itemWidthHalf, itemWidth, position));
}

// Sorts a copy, so the manager's own array keeps its order. With boards 0 to 3 of which 0 and 2
// are owned, the positions hold 0, 2, 1, 3. The comparison is of pointers, so a level-up alone
// causes no rebuild.
void BoardShop::UpdateOrder() {
    const int owned = Kestrow::DataManager::GetBuyedBoardLength();
    auto ordered = GameDataManager::Instance().boardArray();
    std::ranges::stable_partition(ordered, &BoardData::isBuy);
    if (owned == ownedCount && ordered == savedBoardDatas) return;

    ownedCount = owned;
    savedBoardDatas = std::move(ordered);
    itemsAreStale = true;
    // A shop that is not running keeps the stale flag, and EnsureItems builds the items later.
    if (Running()) Init();
}

void BoardShop::EnsureItems() {
    UpdateOrder();
    if (itemsAreStale) Init();
}

// Rebuilds everything from savedBoardDatas. The focus keeps its position, not its board, so after
// a change of order another board may be in focus.
void BoardShop::Init() {
    ClearModels(ContentContainer->Object());
    // AddItem appends to this list; old entries left in it would shift every position.
    focusController->focusPoints.clear();
    boardItems.clear();
    itemEffectors.clear();
    itemsAreStale = false;

    for (const auto& board : savedBoardDatas) {
        UIItemEffector& effector = AddItem();
        auto& model = Templates::Find(board->prefabPath).Instantiate({.parent = effector.Rotator}).Require<Board>();
        // The model gets its position in the carousel, not the board's own index. It has to be
        // read before the push_back below, while the size still equals that position.
        model.index = static_cast<int>(boardItems.size());
        model.ParticleOff();
        effector.SetBoardRenderer(*model.BoardRenderer);
        effector.SetLock(!board->isBuy);
        effector.SetFocused(false);
        effector.SetAbilityDetail(board);
        boardItems.push_back(model);
        itemEffectors.push_back(effector);
    }
    CalculateScrollWidth();
    RefreshUI(currFocusedIndex);
}

// Given the current position it only redraws, which is how the callers show a changed record.
// Given another one it first takes the focus off the old item.
void BoardShop::RefreshUI(int position) {
    if (position != currFocusedIndex) {
        UIItemEffector& previous = *itemEffectors.at(currFocusedIndex);
        previous.SetFocused(false);
        Tween::RotateLocal(*previous.Rotator, kNoRotation, {.easing = Easing::OutQuad});
        // Has to precede the calls below, because Focused() reads this index.
        currFocusedIndex = position;
    }
    // Comes before ShowOwnership, which reads the tutorial flag that this may set.
    NoteNewBoardSeen();
    itemEffectors.at(position)->SetFocused(true);
    itemEffectors[position]->SetAbilityDetail(savedBoardDatas[position]);
    ShowValues(Focused());
    ShowOwnership(Focused());
}

// Fires once: HaveUsedNewBoard is set here and stops later calls. It takes an owned board beyond
// the first position, with the board overlay open, to count as using the new board.
void BoardShop::NoteNewBoardSeen() {
    using namespace MyPlayerPrefs;
    if (currFocusedIndex == 0 || !Focused().isBuy || MainUITransition::CURRENT_OVERLAY != MainUITransition::BOARD)
        return;
    if (ownedCount < 2 || !FirstLevelIsMastered() || HaveUsedNewBoard() || !HaveSeenNewBoard()) return;
    HaveUsedNewBoard.Set(true);
    isTutorialSlide = true;
}

void BoardShop::ShowValues(const BoardData& board) {
    BoardName->text = Tr(GameDataManager::replaceName(board.name));
    // Positions count from 0, the text from 1: position 0 of 8 boards reads 1/8.
    IndexText->text = Format("{0}/{1}", currFocusedIndex + 1, savedBoardDatas.size());
    LevelTxt->text = Format("LV.{0}", board.level);
    levelStarsTool->ChangeStarColor(board.stars, kCountingYellow);
    const std::string earning = Format("{0:F1}", board.perEarning);
    if (board.IsMaxLevel()) {
        ShowHighestLevel(board, earning);
        return;
    }

    // The preview is worked out on a copy, so the stored board keeps its level and values.
    BoardData next = board;
    ++next.level;
    next.Recalculate();
    levelCoinRewardValue->text = Format("X{0}<sprite=8><color=#28CEC8>X{1}", board.CoinAdition, next.CoinAdition);
    rectRewardValue->text =
        Tr("{0}<sprite=5>/秒<sprite=8><color=#28CEC8>{1}<sprite=5>/秒", earning, Format("{0:F1}", next.perEarning));
    levelUpText->text = Tr("升级!\n<sprite=5>{0}", board.price);
    levelUpBtn->Object().Require<Image>().color = levelUpColorNormal;
}

// As the riders' shop does: no next level to preview, and a button that says why.
void BoardShop::ShowHighestLevel(const BoardData& board, const std::string& earning) {
    levelCoinRewardValue->text = Format("X{0}", board.CoinAdition);
    rectRewardValue->text = Tr("{0}<sprite=5>/秒", earning);
    levelUpText->text = Tr("MAX!");
    levelUpBtn->Object().Require<Image>().color = levelUpColorMax;
}

void BoardShop::ShowOwnership(const BoardData& board) {
    SelectButton->Object().SetActive(board.isBuy);
    levelUpText->Object().SetActive(board.isBuy);
    lockObj->SetActive(!board.isBuy);
    luckDescText->SetActive(!board.isBuy);
    // For a board not owned the select button is already hidden, so its state is left alone.
    if (!board.isBuy) {
        const bool fromChapter = board.buyType == BoardData::BuyType::CHAPTER;
        luckDescText->GetInChildren<Label>()->text =
            fromChapter ? Tr("boards.from_chapter") : Tr("boards.from_lottery");
        return;
    }
    // Init locks the items of boards not yet owned. After a purchase only RefreshUI runs, and this
    // lifts the lock without a rebuild.
    itemEffectors[currFocusedIndex]->SetLock(false);
    // Compares the board's index, not its position, as the two differ once the owned boards are
    // moved forward.
    const bool equipped = board.index == GameDataManager::Instance().userData()->selectedBoardIndex;
    SelectButton->SetState(equipped && !isTutorialSlide ? SelectButton::State::Equiped : SelectButton::State::Equip);
}

int BoardShop::PositionOf(int boardIndex) const {
    const auto found = std::ranges::find(savedBoardDatas, boardIndex, &BoardData::index);
    return found == savedBoardDatas.end() ? 0 : static_cast<int>(found - savedBoardDatas.begin());
}

void BoardShop::SetCurrentIndex(int boardIndex) {
    EnsureItems();
    const int position = PositionOf(boardIndex);
    Log::Info(Format("1:{0},2:{1}", boardIndex, position));
    // Position 3 scrolls to 570, from which OnFrame computes (570 + 120) / 190, again 3, so the
    // next frame keeps this focus.
    JumpTo(position, itemWidth * static_cast<float>(position));
    RefreshUI(position);
}

void BoardShop::Slide(float boardIndex) {
    // Set before the jump, because the refresh at its end already reads it. The flag holds until
    // OnEquip clears it. The index is truncated, so 2.9 means board 2.
    isTutorialSlide = true;
    SetCurrentIndex(static_cast<int>(boardIndex));
}

Board& BoardShop::GetBoardObject(int boardIndex) {
    EnsureItems();
    return *boardItems.at(PositionOf(boardIndex));
}

// The list is the shop's own, and Init empties and refills it.
const std::vector<Ref<Board>>& BoardShop::GetBoardItems() {
    EnsureItems();
    return boardItems;
}

void BoardShop::OnPurchase() {
    // Coins equal to the price are enough. The animation starts only after this check, before the
    // outcome of the purchase is known.
    if (GameDataManager::Instance().totalCoin() < Focused().price) return TellBriefly(Tr(kTooPoorForBoard), Tr("OK"));
    animationScript->PlayAnimation();
    TryPurchaseBoard();
}

void BoardShop::TryPurchaseBoard() {
    const auto buy = [this](const Action& succeeded, const Action& failed) {
        GameDataManager::Instance().BuyBoard(Focused().index, succeeded, failed);
    };
    Purchase(buy, [this] {
        Log::Info("buy board success");
        // Redraws the item where it stands; moving it among the owned boards is left to
        // UpdateOrder.
        RefreshUI(currFocusedIndex);
    });
}

void BoardShop::OnEquip() {
    isTutorialSlide = false;  // the hint has been followed
    GameDataManager::Instance().EquipBoard(Focused().index);
    RefreshUI(currFocusedIndex);
}

void BoardShop::LevelUpClick() {
    GameDataManager& data = GameDataManager::Instance();
    // Clicks on a board that is locked or at its highest level are dropped without a message.
    if (!Focused().isBuy || Focused().IsMaxLevel()) return;
    // Unlike the message in OnPurchase, this one stays until the player closes it.
    if (data.totalCoin() < Focused().price) return Tell(Tr(kTooPoorForBoard), Tr("OK"));
    data.BoardLevelUp(Focused(), [this] {
        CheerLevelUp();
        RefreshUI(currFocusedIndex);
        if (MyPlayerPrefs::HaveLevelUpBoard() && FirstLevelIsMastered())
            MyPlayerPrefs::HaveBoardLevelUpExplain.Set(true);
    });
}
