#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Image;
class UiParticles;

/// Presents the board last won in the lottery, whenever it is shown: two small pictures of it rush together, and the
/// big one bursts out of them.
class UpgradeAnimation : public Component {
public:
    static constexpr float kSuspenseSeconds = 3;
    /// Starts the rush, in the animator beside it.
    static constexpr const char* kTrigger = "isUpgrade";
    /// The message that the rush ends with.
    static constexpr const char* kBurstMessage = "PlayParticle";

    std::vector<Sprite> sprites, bigSprites;
    Ref<Image> left, right;
    Ref<Image> showImage;
    Ref<Image> boardImg;         // a second copy of the big picture
    Ref<UiParticles> particle1;  // its end completes the presentation
    Ref<UiParticles> starParticle;

    // Both are empty where no picture matches.
    Sprite GetSprite(std::string_view name) const;
    /// By what follows the first "w" of the small picture's name.
    Sprite GetBigSprite(std::string_view name) const;

    void PlayAnimation(const Sprite& small, const Sprite& big, Callback<> callback);
    void PlayParticle();
    void ShowBigImage();
    void CloseAll();

    void OnEnable() override;
    void OnFrame() override;
    void OnMessage(std::string_view name) override;

private:
    void ShowSmallImages(bool shown);
    Routine PlayAfterSuspense();

    Callback<> CompletedCallback;
    bool isPlayParticle = false;
};
