#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/data/DataManagerAccessClassParent.h"
#include "game/player/components/FeverComponent.h"
#include "game/run/theme/ColorSet.h"

class Animator;
class Drawable;
class HandsEffect;
class HealthBarComponent;
class MeshRenderer;
class PlayerEffectComp;
class SnowBoardPlayer;

/// The hero's colour and combo. Judges every block he breaks, and paints his colour on all that follows it.
class ColorPlayerComp : public Kestrow::DataManagerAccessClassParent {
public:
    std::vector<Ref<MeshRenderer>> PlayerColorRenderer;  // their materials become the theme's run-time copies
    std::vector<Ref<Drawable>> boardTailRenderer;        // of the fitted board; shown while he lives
    Ref<MeshRenderer> BoardRenderer;                     // the fitted board's deck
    float ColorChangeDuration = 1;                       // seconds
    bool DebugDrawing = false;
    Vec3 gizmoOffset{0, 2, 0};

    RuntimeColorset myColorSet;
    int ComboValue = 0;
    bool IsDisableChange = false;  // a fever's colour is showing

    int HighComboInGame() const { return highComboInGame; }
    bool IsSameColorSet(const ColorSet& obsColor) const;
    /// He touched a block.
    void OnTriggerObstacle(const ColorSet& obsColor);

    /// A set with the id -1 is shown, but does not become his colour.
    void ChangeColor(const RuntimeColorset& changeColor, bool changeHairColor, bool isInFever);
    /// `colorID` is a slot of the run's colour sets.
    void ChangeColorByPaintItem(int colorID);
    void SetFeverMode(FeverComponent::FeverType feverType, float blinkDuration);
    void InitColor() { ChangeColor(myColorSet, true, false); }
    void OnLive() { ShowBoardTail(true); }
    void OnDead() { ShowBoardTail(false); }
    /// Makes the decorations of a rider at his highest level flare up.
    void PulseMaxLevel();

    void OnCreate() override;
    void OnStart() override;

private:
    void CollectMaxLevelDecorations(const SceneObject& object);
    void AddDebugSphere();
    void BreakInFever(const ColorSet& obsColor);
    void BreakOwnColor(const ColorSet& obsColor);
    void HitOtherColor();
    void CountBreak();
    void ShowCombo();
    void OnBreakColorToAchievement(const ColorSet& obsColor);
    void PlaySameBlockSoundByCombo();
    void TweenCached(const char* materialName, Color color);
    void PaintGauges(Color color, bool isInFever);
    void PaintEnvironment(const RuntimeColorset& set);
    void Adopt(const RuntimeColorset& set);
    void ShowBoardTail(bool shown);

    int highComboInGame = 0;
    Ref<SnowBoardPlayer> sbp;
    Ref<HealthBarComponent> hpComp;
    Ref<PlayerEffectComp> effectComponent;
    std::vector<Ref<HandsEffect>> handsEffect;
    std::vector<Ref<Animator>> MaxLvAnims;
    std::vector<MaterialPtr> MaxLvMaterials;
};
