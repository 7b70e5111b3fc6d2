#pragma once

struct MenuFrame;

// The parts of the main menu that give something away.

/// The page of tasks, with its presentation of a rider that was won.
void AddTaskPage(const MenuFrame& frame);
/// The page of reward boxes, and the button to it.
void AddRewardBoxes(const MenuFrame& frame);
void AddOfflineRevenue(const MenuFrame& frame);
/// The balloon that floats beside the stages.
void AddAdBalloon(const MenuFrame& frame);
