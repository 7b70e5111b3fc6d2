#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

/// Keeps the label of its own object in the player's language: `object.Add<LocalizationResponder>("t022")`.
class LocalizationResponder : public Component {
public:
    std::string key;  // empty: the label keeps its text

    explicit LocalizationResponder(std::string key = {}) : key(std::move(key)) {}

    void OnLanguageChanged();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Label> label;
};
