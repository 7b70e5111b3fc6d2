#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Label;
class MeshRenderer;
struct Chapter;

using AnimFinishAction = Callback<>;
/// Gets the index of a page dot.
using AnimFinishIndicator = Callback<int>;

/// A chapter's model in the menu, which shows how far the player has come in it.
class StageObject : public Component {
public:
    enum class State { LOCKED, UNLOCKED, PURCHASED };

    int id = 0;  // the chapter's identity
    std::vector<Ref<MeshRenderer>> fogObjectRenderer;
    Ref<SceneObject> LockObject, GalleryObject, PlayObject;
    Ref<SceneObject> ProgressCompleteParticle;
    Ref<Label> ProgressText;
    Ref<SceneObject> ProgressFlag;  // travels along its parent's x, which is stood upright
    Ref<Label> ProgressFlagText;    // optional
    Ref<SceneObject> Picture1, Picture2, Picture3;
    Ref<Label> PictureProgressText;
    Ref<SceneObject> NewPictureIndicator;
    Ref<SceneObject> CompleteRewardParent;  // optional
    Ref<SceneObject> RewardBoardSpawnPosition;

    static constexpr float percent0XPosition = -1.46f, percent100XPosition = -14.458f;

    void SetPurchased(State state);
    void SetChapterProgress(const Chapter& ch, float highDistance, float completeDistance);
    /// This model's own copies.
    std::vector<MaterialPtr> GetFogMaterials() const;
    /// A whole turn, halfway through which it takes the purchased look. It goes on out of sight.
    void PlayPurchaseAnim(AnimFinishAction finishAction, AnimFinishIndicator finishIndicator);

private:
    static constexpr float RotationTime = 2;  // seconds

    Routine PurchaseAnim(AnimFinishAction finishAction, AnimFinishIndicator finishIndicator);
    void ShowDistance(const Chapter& chapter, float ratio);
    /// Tells whether every piece is found.
    bool ShowPictures(const Chapter& chapter);
    void ShowRewardBoard(const Chapter& chapter);
};
