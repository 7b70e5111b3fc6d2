/*
 * Instantiates a board's model under a parent, poses it and turns its particles off; a container
 * is emptied by deactivating each child and then destroying it.
 */
#include "game/ui/common/ShownBoard.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/data/records/BoardData.h"
#include "game/player/effects/Board.h"

Board& AddShownBoard(SceneObject& parent, const BoardData& board) {
    auto& model = Templates::Find(board.prefabPath).Instantiate({.parent = &parent}).Require<Board>();
    model.Object().Place({.rotation = {330, 270, 80}});
    model.ParticleOff();
    return model;
}

void ClearModels(SceneObject& container) {
    for (SceneObject* model : container.Children()) {
        model->SetActive(false);
        model->Destroy();
    }
}
