#pragma once

/// Enters the scene that every scene change goes through.
void RegisterLoadingScreen();
