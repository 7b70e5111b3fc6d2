#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Button;
class Image;
class ScrollView;
class UiRect;
struct ChapterLevel;

/// The list of all levels, which slides in from the menu's edge.
class LevelPanel : public Component {
public:
    Ref<Button> NavBtn;
    Ref<Button> NavOffBtn;  // shown while the panel is open
    Ref<Image> NavIcon;     // an arrow, turned about after each slide
    Ref<UiRect> NavPanel;
    float navDuration = 0.7f;      // seconds
    Template NavigationBtnPrefab;  // with a `NavBtn`
    Ref<ScrollView> list;          // active only while the panel shows
    Ref<UiRect> NavContainer;      // its content
    float rowHeight = 188.7f;

    /// The first level's is the lowest.
    void CreateButtons(const std::vector<std::shared_ptr<ChapterLevel>>& levels);
    void RefreshChapterNavigation();
    /// Opens or closes it, unless it is sliding.
    void OnClickNavBtn();
    /// Opens it after half a second.
    Routine OpenFirstNavi();
    /// Until the tutorials are complete, selects the level after the present one in the table.
    static void NextLevelUI();

    void OnCreate() override;

private:
    void CoNavMove(bool open);
    void ShowList();

    bool IsNavOn = false;
    RoutineHandle slide;
};
