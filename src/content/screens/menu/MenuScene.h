#pragma once

/// Enters the scene of the main menu.
void RegisterMenuScene();
