#pragma once

struct MenuFrame;

void AddBoardShop(const MenuFrame& frame);
void AddCharacterShop(const MenuFrame& frame);
/// With the button that opens it.
void AddCoinShop(const MenuFrame& frame);
