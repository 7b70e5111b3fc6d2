#pragma once

class InGameUIRewardCanvas;
class CoinCollectEffect;
class SceneObject;

// The screens that interrupt or close a run. Each fills the canvas, and is hidden until the rules call for it.

SceneObject& AddPhotoScreen(SceneObject& canvas);
SceneObject& AddPauseScreen(SceneObject& canvas);
SceneObject& AddReviveScreen(SceneObject& canvas);
InGameUIRewardCanvas& AddBoardRewardScreen(SceneObject& canvas);
void AddFoundPieceScreen(SceneObject& canvas);
SceneObject& AddGameOverScreen(SceneObject& canvas, CoinCollectEffect& coinFlights);
SceneObject& AddSharePanel(SceneObject& canvas);
SceneObject& AddLevelClearScreen(SceneObject& canvas);
