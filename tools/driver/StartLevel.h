#pragma once

class Driver;

/// Starts a level, counted from 1, as the menu's play button does, and runs until its scene is up.
void StartLevel(Driver& driver, int level);
