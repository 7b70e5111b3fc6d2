#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Image;
class Label;
struct CharacterData;

/// Shows the equipped rider and his level on the character shop's button, and counts the day's login.
class MainCharacterBtn : public Component {
public:
    std::vector<Sprite> characterBtnSprites;  // by character index
    Ref<Image> characterBtnImage;
    Ref<Image> levelupImage;  // shown while a level-up is affordable
    Ref<Label> levelText;

    void ChangeCharacterData(const CharacterData& cd);

    void OnFrame() override;
};
