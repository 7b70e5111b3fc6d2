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
    /// The islets and the like that stand beside the island, at either side; a card over the stage would leave their
    /// edges showing.
    std::vector<Ref<SceneObject>> besideIsland;

    static constexpr float percent0XPosition = -1.46f, percent100XPosition = -14.458f;

    void SetPurchased(State state);
    void SetChapterProgress(const Chapter& ch, float highDistance, float completeDistance);
    /// This model's own copies.
    std::vector<MaterialPtr> GetFogMaterials() const;
    /// A whole turn, halfway through which it takes the purchased look. It goes on out of sight.
    void PlayPurchaseAnim(AnimFinishAction finishAction, AnimFinishIndicator finishIndicator);
    /// Slides what stands beside the island out of sight, outwards, or back.
    void StepAside(bool aside);

private:
    static constexpr float RotationTime = 2;  // seconds
    static constexpr float AsideReach = 3;    // metres outwards

    Routine PurchaseAnim(AnimFinishAction finishAction, AnimFinishIndicator finishIndicator);
    void ShowDistance(const Chapter& chapter, float ratio);
    /// Tells whether every piece is found.
    bool ShowPictures(const Chapter& chapter);
    void ShowRewardBoard(const Chapter& chapter);

    bool steppedAside = false;
    std::vector<float> asideBy;  // metres, by part beside the island
    std::vector<RoutineHandle> slides;
};
