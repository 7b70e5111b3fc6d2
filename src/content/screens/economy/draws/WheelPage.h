/*
 * Declares the builder that adds the wheel page to the menu.
 */
#pragma once

struct MenuFrame;

void AddWheelPage(const MenuFrame& frame);
