#pragma once

class SceneObject;
class SkateboardDraw;

/// The board lottery over the whole of `parent`, inactive until it is to draw.
SkateboardDraw& AddLottery(SceneObject& parent);
