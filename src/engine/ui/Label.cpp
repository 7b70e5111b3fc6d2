/*
 * Draws rich text through a cached `TextLayout`. `Layout` and `Draw` both ask `LayoutIn` for the
 * size of `TextBox`, so measuring and painting share one result. The font region and the inline
 * pictures are common to all labels.
 */
#include "engine/ui/Label.h"

#include "engine/text/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/paint/TextPainting.h"
#include "engine/ui/paint/UiPainter.h"

namespace {

struct InlinePicture {
    std::string path;
    Sprite sprite;  // loaded when first drawn
};

FontRegion fontRegion = FontRegion::Simplified;
std::vector<InlinePicture> inlinePictures;

}  // namespace

void Label::SetFontRegion(FontRegion region) {
    fontRegion = region;
}

void Label::SetInlineSprites(std::vector<std::string> paths) {
    inlinePictures.clear();
    for (std::string& path : paths) inlinePictures.push_back({std::move(path)});
}

Sprite Label::InlineSprite(int index) {
    if (index < 0 || index >= std::ssize(inlinePictures)) return {};
    InlinePicture& picture = inlinePictures[index];
    // Loading waits for the first use, and is tried again on later calls as long as the sprite is
    // empty.
    if (!picture.sprite) picture.sprite = Sprite::Load(picture.path);
    return picture.sprite;
}

const TextLayout& Label::Layout() const {
    return LayoutIn(TextBox().Size());
}

Rect Label::TextBox() const {
    const Rect rect = Frame().LocalRect();
    // Leaves room for the outline at the left and right but not above or below: a width of 200
    // with an outline of 3 gives 194.
    return {rect.min + Vec2(outlineWidth, 0), rect.max - Vec2(outlineWidth, 0)};
}

void Label::Draw(UiPainter& painter, const UiState& state) {
    if (color.a <= 0 || (text.empty() && !icon) || !painter.Enter(*this, state)) return;
    const Rect box = TextBox();
    PaintText(painter, *this, LayoutIn(box.Size()), box.min);
}

const TextLayout& Label::LayoutIn(Vec2 box) const {
    // The alignment is the enum's value halved, 0, 0.5 or 1, so the order Left, Center, Right
    // matters.
    const TextLayout::Settings settings{.size = fontSize,
                                        .box = box,
                                        .alignment = static_cast<int>(align) / 2.0f,
                                        .alignTop = alignTop,
                                        .wrap = wrap,
                                        .leadingIcon = static_cast<bool>(icon),
                                        .region = fontRegion};
    // A reference returned earlier is good until a call with another text, box or setting replaces
    // the layout.
    if (!layout || !layout->Matches(text, settings)) layout = std::make_shared<TextLayout>(text, settings);
    return *layout;
}
