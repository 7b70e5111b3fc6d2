#include "content/screens/economy/Economy.h"

#include "content/screens/menu/MenuFrame.h"

void AddEconomy(const MenuFrame& frame) {}
