#pragma once

class Board;
class SceneObject;
struct BoardData;

/// A board's model for showing by itself: without its effects, aslant, and with its deck towards the viewer.
Board& AddShownBoard(SceneObject& parent, const BoardData& board);
/// Removes a container's models so that a view fitted in the same frame no longer sees them.
void ClearModels(SceneObject& container);
