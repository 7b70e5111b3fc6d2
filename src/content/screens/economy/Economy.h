#pragma once

struct MenuFrame;

/// Hangs the shops, draws, boxes, tasks and offline revenue into the main menu.
void AddEconomy(const MenuFrame& frame);
