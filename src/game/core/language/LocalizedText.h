#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Label;

/// Keeps several labels in the player's language. For a single label there is `LocalizationResponder`.
class LocalizedText : public Component {
public:
    struct TextElement {
        std::string key;  // empty: the labels keep their text
        Ref<Label> richLabelText;
        Ref<Label> uiText;  // not brought up to date when the component is enabled again
    };

    std::vector<TextElement> elements;

    void RefreshByCurrentCountryCode();
    void OnLanguageChanged();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
