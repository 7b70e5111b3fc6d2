/*
 * Each frame turns the distance the hero has ridden since the start into a blend of two
 * neighbouring key points, and hands it to the shaders as global vectors together with his drawn
 * position. The key points are copied once at start, so a later change to the theme's own list has
 * no effect here.
 */
#include "game/run/theme/CurveShaderComponent.h"

#include "game/core/math/Ease.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/theme/GlobalShaderProps.h"
#include "game/run/theme/ThemeManager.h"

SceneObject* CurveShaderComponent::CurrentPlayerTransform() {
    const SnowBoardPlayer* hero = LevelManager::Instance().CurrentPlayingCharacter();
    return hero ? &hero->Object() : nullptr;
}

void CurveShaderComponent::OnStart() {
    MapCurves = ThemeManager::Instance().theme.MapCurves;
    const SceneObject* hero = CurrentPlayerTransform();
    originZ = hero ? hero->Position().z : 0;
}

void CurveShaderComponent::OnFrame() {
    const SceneObject* hero = CurrentPlayerTransform();
    if (!hero) return;
    // Where he is drawn, not where the last physics step left him: the bend would judder against the camera.
    const Vec3 position = hero->DrawPosition();
    CurveFromPlayerDelta(position);
    ShaderGlobals::SetVector(GlobalShaderProps::BendAmount, {x, y, 0, 0});
    ShaderGlobals::SetVector(GlobalShaderProps::BendOrigin, {position, 0});
}

void CurveShaderComponent::CurveFromPlayerDelta(Vec3 position) {
    const float ridden = position.z - originZ;
    if (ridden <= 0 || MapCurves.empty()) return;
    // With 80 metres per key point and five points, 200 metres ridden gives interval 2, halfway
    // from point 2 to point 3. At 400 metres the modulo wraps round to point 0.
    const auto interval = static_cast<size_t>(ridden / CurvePerZ);
    const Vec2 from = MapCurves[interval % MapCurves.size()];
    const Vec2 to = MapCurves[(interval + 1) % MapCurves.size()];
    if (Approximately(from.x, to.x) && Approximately(from.y, to.y)) return;
    const Vec2 bend = Lerp(from, to, vandrel::Ease::EaseInOutCubic(std::fmod(ridden, CurvePerZ), CurvePerZ));
    x = bend.x;
    y = bend.y;
}

void CurveShaderComponent::OnDestroy() {
    // Shader globals outlive the component, so without the zero whatever is drawn next would keep
    // the last bend.
    ShaderGlobals::SetVector(GlobalShaderProps::BendAmount, Vec4(0));
}

void CurveShaderComponent::OnApplicationQuit() {
    x = y = 0;
    OnDestroy();
}
