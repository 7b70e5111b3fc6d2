/*
 * Spins a shop board and runs its tint through a gradient, frame by frame, as long as it is
 * unlocked. SetBoardRenderer has to come before SetLock, which walks that renderer's materials
 * without a check, whereas OnFrame copes with having none. Focus switches the component itself, so
 * a board that loses it keeps its angle and its place in the colour cycle.
 */
#include "game/progression/shop/UIItemEffector.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/records/BoardData.h"

void UIItemEffector::SetFocused(bool focused) {
    SetEnabled(focused);
    if (InfoPanelAnim) InfoPanelAnim->SetBool("IsOn", focused);
}

void UIItemEffector::SetBoardRenderer(MeshRenderer& renderer) {
    BoardRenderer = renderer;
    Tint(ActivatedColors.Evaluate(0));
}

void UIItemEffector::SetLock(bool locked) {
    constexpr float kLockedBrightness = 0.4f;
    isLocked = locked;
    if (LockIcon) LockIcon->SetEnabled(locked);
    for (int slot = 0; slot < std::ssize(BoardRenderer->materials); ++slot) {
        BoardRenderer->OwnMaterial(slot).SetFloat("_Brightness", locked ? kLockedBrightness : 1);
    }
    // Unlocking sets no tint, because OnFrame writes one the next time it runs.
    if (locked) Tint(LockedColor);
}

void UIItemEffector::SetAbilityDetail(std::shared_ptr<BoardData> board) {
    data = std::move(board);
    AbilityName->text = data->AbilityTitle();
    // A negative number brings its own sign: 5 shows as "+5", 0 as "+0" and -3 as "-3".
    AbilityValue->text = Format(data->GetAbility() >= 0 ? "+{0}" : "{0}", data->GetAbility());
}

void UIItemEffector::OnFrame() {
    if (isLocked) return;
    Rotator->SetLocalRotation(glm::normalize(Euler(0, Speed * Time::Delta(), 0) * Rotator->LocalRotation()));
    if (!BoardRenderer) return;
    elapsedTime += Time::Delta();
    // With a ColorTime of 4, 5 elapsed seconds wrap to 1 and sample the gradient at 0.25.
    Tint(ActivatedColors.Evaluate(Repeat(elapsedTime, ColorTime) / ColorTime));
}

void UIItemEffector::Tint(Color color) {
    BoardRenderer->OwnMaterial().SetColor("_TintColor", color);
}
