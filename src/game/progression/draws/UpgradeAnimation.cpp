/*
 * Reveals an upgraded board: two small pictures first, then a burst that swaps them for the big
 * one. OnEnable sets the pictures by the board's name, and after a pause PlayAnimation stores a
 * callback and triggers the animator. The message kBurstMessage starts PlayParticle, and OnFrame
 * runs the callback once particle1 has stopped.
 */
#include "game/progression/draws/UpgradeAnimation.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiParticles.h"
#include "game/core/audio/SoundManager.h"
#include "game/data/store/PlayerPrefsTools.h"

namespace {

// Takes the first picture whose name contains the part, so the list's order decides between
// several matches.
Sprite FirstNamed(const std::vector<Sprite>& pictures, std::string_view part) {
    const auto found =
        std::ranges::find_if(pictures, [=](const Sprite& one) { return one.name.find(part) != part.npos; });
    return found == pictures.end() ? Sprite{} : *found;
}

/// An image without a picture would draw a plain shape.
void ShowPicture(Image& image, const Sprite& picture) {
    image.sprite = picture;
    image.SetEnabled(static_cast<bool>(picture));
}

void LogBurstEnd() {
    Log::Info("粒子停止后执行。。。。。。");
}

}  // namespace

void UpgradeAnimation::OnEnable() {
    const std::string& name = PlayerPrefsTools::UnLockBoardName;
    for (Image* small : {left, right}) ShowPicture(*small, GetSprite(name));
    for (Image* big : {showImage, boardImg}) ShowPicture(*big, GetBigSprite(name));
    // A burst cut short by closing leaves this set, and OnFrame would then run the old callback.
    isPlayParticle = false;
    ShowSmallImages(true);
    showImage->Object().SetActive(false);
    StartRoutine(PlayAfterSuspense());
}

void UpgradeAnimation::OnFrame() {
    if (isPlayParticle && !particle1->IsPlaying()) {
        Log::Info("粒子已停止。。。。。。");
        // Cleared before the callback, which therefore runs once for each burst.
        isPlayParticle = false;
        CompletedCallback();
    }
    if (Input::DevPressed(Key::R)) PlayAnimation(sprites.at(0), sprites.at(1), {*this, LogBurstEnd});
}

void UpgradeAnimation::OnMessage(std::string_view name) {
    if (name == kBurstMessage) PlayParticle();
}

Sprite UpgradeAnimation::GetSprite(std::string_view name) const {
    return FirstNamed(sprites, name);
}

Sprite UpgradeAnimation::GetBigSprite(std::string_view name) const {
    // The key is the text between the first two letters w: "aw12wb" gives "12". Without a second w
    // it is all that follows the first; without any, the result is empty and ShowPicture turns the
    // image off.
    const size_t split = name.find('w');
    if (split == name.npos) return {};
    name.remove_prefix(split + 1);
    return FirstNamed(bigSprites, name.substr(0, name.find('w')));
}

Routine UpgradeAnimation::PlayAfterSuspense() {
    co_await Seconds(kSuspenseSeconds);
    const auto completed = [this] {
        LogBurstEnd();
        showImage->Object().SetActive(true);
    };
    const std::string& name = PlayerPrefsTools::UnLockBoardName;
    PlayAnimation(GetSprite(name), GetBigSprite(name), {*this, completed});
}

void UpgradeAnimation::PlayAnimation(const Sprite& small, const Sprite& big, Callback<> callback) {
    // An empty callback leaves the previous one in place.
    if (callback) CompletedCallback = std::move(callback);
    ShowPicture(*left, small);
    ShowPicture(*right, small);
    ShowPicture(*showImage, big);
    PlaySound(&SoundManager::UpgradeAudioSource);
    Object().Require<Animator>().SetTrigger(kTrigger);
}

void UpgradeAnimation::PlayParticle() {
    Log::Info("开始播放粒子。。。。。。");
    ShowBigImage();
    ShowSmallImages(false);
    particle1->Play();
    starParticle->Play();
    // Set after Play, as OnFrame takes a set flag with particle1 not playing for the end of the
    // burst.
    isPlayParticle = true;
}

void UpgradeAnimation::ShowBigImage() {
    constexpr float kStep = 0.2f;  // seconds
    SceneObject& big = showImage->Object();
    // Shrunk before it is activated, or it could appear at its former size.
    big.SetLocalScale(kZero);
    big.SetActive(true);
    const auto settle = [&big] { Tween::Scale(big, kOne, {.duration = kStep, .easing = Easing::InOutBack}); };
    // Grows to 1.2 in 0.2 seconds, then settles to 1 in another 0.2.
    Tween::Scale(big, {1.2f, 1.2f, 1}, {.duration = kStep, .onDone = {big, settle}});
}

void UpgradeAnimation::CloseAll() {
    particle1->Stop();
    starParticle->Stop();
    Object().SetActive(false);
}

void UpgradeAnimation::ShowSmallImages(bool shown) {
    left->Object().SetActive(shown);
    right->Object().SetActive(shown);
}
