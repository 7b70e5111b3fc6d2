#include <fmt/core.h>

#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"

namespace {

constexpr float kLeastScale = 0.55f;
constexpr float kLeastSize = 11;  // units
constexpr float kTouching = 2;    // units by which two texts may overlap

struct ShownText {
    const Label* label;
    Rect rect;
};

/// The visible labels that no later panel or dimmer lies over.
std::vector<ShownText> UncoveredTexts() {
    const std::vector<Label*> visible = Ui::VisibleLabels();
    std::vector<ShownText> texts;
    UiTree::Visit(UiTree::Canvases::All, [&](UiElement& element, const UiState& state) {
        if (const auto found = std::ranges::find(visible, &element); found != visible.end()) {
            const Label& label = **found;
            const Rect extent = Moved(label.Layout().Extent(), label.TextBox().min);
            texts.push_back({&label, Overlap(Transformed(extent, label.Object().WorldMatrix()), state.clip)});
        }
        const auto* image = dynamic_cast<const Image*>(&element);
        if (!image || !image->catchesInput || image->color.a * state.alpha < 0.2f) return;
        const Rect cover = Overlap(image->Frame().ScreenRect(), state.clip);
        std::erase_if(texts, [&](const ShownText& text) { return !IsEmpty(Overlap(text.rect, cover)); });
    });
    return texts;
}

}  // namespace

std::vector<std::string> Ui::TextProblems() {
    std::vector<std::string> problems;
    const auto report = [&](const Label& label, const std::string& problem) {
        problems.push_back(fmt::format("{} \"{}\" {}", label.Object().Path(), label.text, problem));
    };
    const std::vector<ShownText> texts = UncoveredTexts();
    for (const auto& [label, rect] : texts) {
        const TextLayout& layout = label->Layout();
        if (layout.Overflows()) {
            report(*label, "overflows");
        } else if (layout.Scale() < kLeastScale || label->fontSize * layout.Scale() < kLeastSize) {
            report(*label, fmt::format("is shrunk to size {:.0f}", label->fontSize * layout.Scale()));
        }
        for (const uint32_t code : layout.Missing()) report(*label, fmt::format("has no glyph for U+{:04X}", code));
        for (const ShownText& other : texts) {
            if (other.label == label) break;
            if (IsEmpty(Overlap(Grown(rect, -kTouching), other.rect))) continue;
            report(*label, "runs into " + other.label->Object().Path());
        }
    }
    return problems;
}
