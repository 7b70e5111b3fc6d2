#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "game/core/singleton/Singleton.h"
#include "game/ui/hud/HPBox.h"

class Slider;

/// Draws the hero's health in his colour, flashes what changes, and blinks its frame while health is low.
class HealthBarUI : public Singleton<HealthBarUI> {
public:
    enum class BarType { Gauge, Box };

    BarType barType = BarType::Gauge;
    std::vector<Ref<SceneObject>> HPBoxGO;  // 50 points each
    Ref<Slider> HPGuage;                    // stretched over the view, which stands for 300 points
    Ref<Image> healthGaugeMaterial;         // the gauge's fill
    Ref<Image> healthGuageFrame;

    void UpdateHealth(float totalHP, float currentHP, bool isIncrease, bool isInitialize, bool isAutoDecrease);
    void GetHeartItem();
    /// The images that take the hero's colour.
    std::vector<Ref<Image>> GetHealthBarUIMatrial() const;
    void SetFrameColor(Color color);

    void OnCreate() override;

private:
    void DrawBoxes(float totalHP, float currentHP);
    void DrawGauge(float totalHP, float currentHP);
    void FlashGain(float currentHP);
    void FlashLoss(float currentHP);
    void StopAlert();
    Color FrameColor() const;

    Routine IncreaseHealthEffect(Ref<Image> image, float duration, float startWaitDuration);
    Routine DecreaseHealthEffect(Ref<Image> image, float duration, float startWaitDuration);
    /// The colour is asked for in every frame: the hero may be repainted meanwhile.
    static Routine ChangeColor(Ref<Image> image, Color (*color)(), float duration);
    Routine SetAlert();

    std::vector<HPBox> hpbox;
    std::vector<Ref<Image>> healthBarMaterials;  // the quarters, from the lowest up
    RoutineHandle healthBarCoHandler;
    RoutineHandle healthBarFrameCoHandler;
    bool prevIncreaseOrDecrease = false;
};
