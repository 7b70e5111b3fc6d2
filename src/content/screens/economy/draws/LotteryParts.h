#pragma once

class SceneObject;
class SkateboardDraw;

void AddSlotMachine(SceneObject& panel, SkateboardDraw& draw);
/// The presentation of the board won, with the panel's two buttons.
void AddLotteryAward(SceneObject& panel, SkateboardDraw& draw);
