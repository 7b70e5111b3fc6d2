#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "game/progression/shop/CarouselShop.h"

class Board;
class Button;
class Label;
class LevelStarsTool;
struct BoardData;

/// The carousel in which boards are equipped and levelled. A board's position in it is not its index: the owned ones
/// come first. The items are built when they are first needed, and anew after a board has been won.
class BoardShop : public CarouselShop {
public:
    static constexpr float itemWidth = 190;

    Ref<Label> IndexText, BoardName, LevelTxt;
    Ref<Label> levelCoinRewardValue;  // the coin multiplier, now and at the next level
    Ref<Label> rectRewardValue;       // the earnings a second, likewise
    Ref<Button> levelUpBtn;
    Ref<Label> levelUpText;
    Color levelUpColorNormal;       // the level-up button's below the highest level
    Color levelUpColorMax;          // and at it
    Ref<SceneObject> lockObj;       // covers the level-up button of a board that is not owned
    Ref<SceneObject> luckDescText;  // says where such a board is won
    Ref<LevelStarsTool> levelStarsTool;

    /// Puts the owned boards first.
    void UpdateOrder();
    /// Builds one item for each board.
    void Init();
    void RefreshUI(int position);
    /// Moves to the board of that index.
    void SetCurrentIndex(int boardIndex);
    /// The same for a tutorial step, which then offers to equip the board.
    void Slide(float boardIndex);
    Board& GetBoardObject(int boardIndex);
    const std::vector<Ref<Board>>& GetBoardItems();

    // For the board in focus
    void OnPurchase();
    void TryPurchaseBoard();
    void OnEquip();
    void LevelUpClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void EnsureItems();
    /// 0 for an unknown board.
    int PositionOf(int boardIndex) const;
    BoardData& Focused() const { return *savedBoardDatas.at(currFocusedIndex); }
    void NoteNewBoardSeen();
    void ShowValues(const BoardData& board);
    void ShowHighestLevel(const BoardData& board, const std::string& earning);
    void ShowOwnership(const BoardData& board);

    std::vector<std::shared_ptr<BoardData>> savedBoardDatas;  // by position, as the next two
    std::vector<Ref<Board>> boardItems;
    std::vector<Ref<UIItemEffector>> itemEffectors;
    int ownedCount = 0;
    bool itemsAreStale = true;
    bool isTutorialSlide = false;  // the equipped board too offers to be equipped
    float timer2 = 0;              // seconds since the scroll position was logged
};
