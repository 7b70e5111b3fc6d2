#pragma once

/// The scene "Showroom-Engine": one of everything that the engine draws and moves, with no rule of the game.
void RegisterEngineShowroom();
