#pragma once

/// Enters the scenes that the game itself never starts, and the scene "Workshop" that lists them.
void RegisterWorkshop();
