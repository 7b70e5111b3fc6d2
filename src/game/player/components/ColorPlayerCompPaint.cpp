// Chooses the hero's first colour, and paints his colour on everything that follows it.

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/graphics/GraphicUtils.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/effects/HandsEffect.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/theme/GlobalShaderProps.h"
#include "game/run/theme/ThemeManager.h"
#include "game/ui/hud/FeverUIComponent.h"
#include "game/ui/hud/HealthBarUI.h"

using Kestrow::UI::FeverUIComponent;

namespace {

constexpr int kTutorialColorId = 2;
constexpr int kFeverColorId = -1;
constexpr const char* kRiderMaterial = "player_hair";

}  // namespace

void ColorPlayerComp::OnCreate() {
    DataManagerAccessClassParent::OnCreate();
    sbp = Object().Require<SnowBoardPlayer>();
    hpComp = Object().Require<HealthBarComponent>();
    effectComponent = Object().Require<PlayerEffectComp>();
    for (const auto& renderer : PlayerColorRenderer) {
        // Must come before InitColor below, so that the first colour goes to the run-time copies
        // and not to the shared materials.
        if (renderer) ThemeManager::UseRuntimeMaterials(renderer->materials);
    }
    // ChangeColor tints the materials gathered here, so they have to be known before InitColor
    // paints for the first time.
    CollectMaxLevelDecorations(Object());
    for (HandsEffect* hand : Object().GetAllInChildren<HandsEffect>()) {
        hand->SetEffect(ComboValue);
        handsEffect.push_back(hand);
    }

    const ThemeManager& theme = ThemeManager::Instance();
    // The tutorial starts with a fixed colour, looked up through the shuffle to find its slot;
    // other runs start with a random one.
    myColorSet = Carrowen::Pathwright::LevelManager::Instance().IsTutorial
                     ? theme.runtimeColorSets.at(theme.FindShuffledId(kTutorialColorId))
                     : theme.RandomColor();
    InitColor();
    if (DebugDrawing) AddDebugSphere();
}

void ColorPlayerComp::OnStart() {
    for (const auto& hand : handsEffect) hand->SetEffect(ComboValue);  // he may have brought a combo along
    // Below the highest level the decorations' animators never get this trigger.
    if (!dataManager->GetEquipedCharacter()->IsMaxLevel()) return;
    for (const auto& animator : MaxLvAnims) animator->SetTrigger("Max");
}

// Walks down the tree until it meets an object named "MaxLv", then takes everything under it at
// once and goes no deeper in search of another. Inactive renderers are included so that they have
// the right colour when they are switched on.
void ColorPlayerComp::CollectMaxLevelDecorations(const SceneObject& object) {
    if (object.name != "MaxLv") {
        for (const SceneObject* child : object.Children()) CollectMaxLevelDecorations(*child);
        return;
    }
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // Only the first material of each renderer is tinted later, and `at` requires that there
        // is one.
        MaxLvMaterials.push_back(renderer->materials.at(0));
    }
    if (auto* animator = object.Get<Animator>()) MaxLvAnims.push_back(animator);
}

void ColorPlayerComp::AddDebugSphere() {
    SceneObject& sphere = Object().AddChild("Sphere", {.position = gizmoOffset, .scale = Vec3(2)});
    // A mesh of radius 0.5 at scale 2 gives a sphere of radius 1 around the offset point.
    sphere.Add<MeshRenderer>(MeshBuilder().Sphere(0.5f, kWhite).Build());
}

void ColorPlayerComp::PulseMaxLevel() {
    for (const auto& animator : MaxLvAnims) animator->SetTrigger("On");
}

void ColorPlayerComp::ShowBoardTail(bool shown) {
    for (const auto& renderer : boardTailRenderer) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

void ColorPlayerComp::ChangeColorByPaintItem(int colorID) {
    // Fades still running from an earlier change would go on writing the old colour to the same
    // materials as the new ones.
    if (!IsDisableChange) StopRoutines();  // in fever they are bringing in the fever's colour, which stays
    ChangeColor(ThemeManager::Instance().runtimeColorSets.at(colorID), true, false);
}

// Outside fever this paints all that shows the hero's colour, most of it as a fade over
// `ColorChangeDuration`. While a fever's colour is showing, it only fades the gauge background and
// records the set.
void ColorPlayerComp::ChangeColor(const RuntimeColorset& changeColor, bool changeHairColor, bool isInFever) {
    const Color color = changeColor.color;
    if (IsDisableChange) {
        if (auto* view = FeverUIComponent::Existing()) {
            GraphicUtils::LerpColor(color, ColorChangeDuration, this, {view->onFeverGaugeBackground});
        }
        // Paint collected in fever becomes his colour at once for judging blocks, but is not
        // painted on him until SetFeverMode ends the fever and calls ChangeColor with
        // `myColorSet`.
        return Adopt(changeColor);
    }

    if (changeHairColor) TweenCached(kRiderMaterial, color);
    if (BoardRenderer) {
        BoardRenderer->OwnMaterial();  // the same board may stand in a menu
        GraphicUtils::LerpColor(GlobalShaderProps::TintColor, color, ColorChangeDuration, this,
                                {BoardRenderer->materials.at(0)});
    }
    TweenCached("fence_1", color);
    TweenCached("jump", color);
    // Applied at once and fully opaque, unlike the fades around it.
    GraphicUtils::SetColor(GlobalShaderProps::TintColor, color.WithAlpha(1), MaxLvMaterials);
    PaintGauges(color, isInFever);
    PaintEnvironment(changeColor);
    effectComponent->ChangeBoardDustColor(color);
    effectComponent->ChangeEffect(color);

    // The two theme calls below read `myColorSet`, so the new set has to be stored first. For the
    // fever's set nothing is stored, and they receive his own colour.
    Adopt(changeColor);
    ThemeManager::Instance().UpdateCharacterColor(myColorSet);
    ThemeManager::Instance().ChangeFogColor(myColorSet.id);
}

void ColorPlayerComp::Adopt(const RuntimeColorset& set) {
    // Keeps `myColorSet` as his own colour throughout a fever, so that there is one to return to
    // afterwards.
    if (set.id != kFeverColorId) myColorSet = set;
}

void ColorPlayerComp::TweenCached(const char* materialName, Color color) {
    // A material that is not in the cache is passed over; the theme in use may not have a fence or
    // a jump.
    if (const MaterialPtr material = ThemeManager::FindCache(materialName)) {
        GraphicUtils::LerpColor(GlobalShaderProps::OneColor, color, ColorChangeDuration, this, {material});
    }
}

void ColorPlayerComp::PaintGauges(Color color, bool isInFever) {
    std::vector<Ref<Image>> images;
    if (const auto* bar = HealthBarUI::Existing()) images = bar->GetHealthBarUIMatrial();
    if (const auto* view = FeverUIComponent::Existing()) {
        images.push_back(view->normalGaugeBackground);
        // The images of the burning gauge are tinted only for a fever; a normal change leaves them
        // alone.
        if (isInFever) {
            images.insert(images.end(),
                          {view->onFeverGaugeBackground, view->onNormalFireImage, view->onFeverFireImage});
        }
    }
    GraphicUtils::LerpColor(color, ColorChangeDuration, this, std::move(images));
}

void ColorPlayerComp::PaintEnvironment(const RuntimeColorset& set) {
    const MaterialPtr& environment = ThemeManager::Instance().runtimeChangableEnvMat;
    if (!set.ObsMaterial || !environment) return;
    const auto& rim = GlobalShaderProps::RimColorSet;
    // Names and target colours are both taken from `rim`, so each colour meets its own property by
    // position.
    GraphicUtils::LerpMultiColor({rim.begin(), rim.end()}, GlobalShaderProps::GetColors(rim, *set.ObsMaterial),
                                 ColorChangeDuration, this, {environment});
}

void ColorPlayerComp::SetFeverMode(FeverComponent::FeverType feverType, float blinkDuration) {
    using enum FeverComponent::FeverType;
    if (feverType != NONE) {
        if (!IsDisableChange) StopRoutines();  // the last fever's blink would end on his own colour
        // Has to run while `IsDisableChange` is still false, or ChangeColor would take its short
        // path and leave the hero in his own colour. A fever that starts over another finds the
        // flag set, and the fever colour already on him simply stays.
        ChangeColor(ThemeManager::Instance().runtimeFeverColor, true, true);
        feverType == RIGHT_ON_FEVER ? effectComponent->PlayRightOnFeverEffect() : effectComponent->FeverEffect();
        IsDisableChange = true;
        return;
    }
    effectComponent->StopFeverEffect();
    // Cleared before ChangeColor below, which otherwise would not repaint him.
    IsDisableChange = false;
    const MaterialPtr rider = ThemeManager::FindCache(kRiderMaterial);
    const bool blinks = blinkDuration != 0 && rider;
    if (blinks) GraphicUtils::BlinkColor(GlobalShaderProps::OneColor, myColorSet.color, blinkDuration, *this, {rider});
    // The blink and the hair fade both write `OneColor` of the rider's material, so the hair is
    // left out of the change while it blinks. With a duration of 0 or no such material, the hair
    // fades back like the rest.
    ChangeColor(myColorSet, !blinks, false);
}
