/*
 * Decides which targets a frame passes through. Fit comes first and settles the size and whether
 * the window itself can serve as the picture; views and cutouts are then drawn from the queue, and
 * Show copies the picture over if it is separate. With multisampling, a view or cutout is drawn
 * into that target and then resolved, except for blurred views. A new window size drops all
 * targets, since their sizes derive from it.
 */
#include "engine/render/gl/Stage.h"

#include "engine/input/Input.h"

namespace {

using Depth = RenderTarget::Depth;

constexpr float kBlurReach = 4.5f;  // screen units from one tap to the next
constexpr int kDepthBits = 24;
constexpr int kTrianglesAPortion = 8000;  // with multisampling; a ride shows 17k to 26k

int Limit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

// Rounded up, so that no side becomes zero: 101 pixels give 51 and 26. Only the half needs depth,
// as the world is drawn into it.
Stage::BlurTargets::BlurTargets(glm::ivec2 size)
    : half((size + 1) / 2, Depth::With),
      quarter((size + 3) / 4, Depth::Without),
      otherQuarter((size + 3) / 4, Depth::Without) {}

Stage::Stage(int samples)
    : world(stats, samples > 1 ? kTrianglesAPortion : 0),
      samples(samples > 1 ? std::min(samples, Limit(GL_MAX_SAMPLES)) : 0) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // every shader's result is premultiplied
    // Lets through what lies at exactly the depth that the target was cleared to.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glReleaseShaderCompiler();
}

void Stage::Fit(glm::ivec2 windowSize) {
    if (window && window->Size() == windowSize) return;
    for (auto* target : {&framed, &multisampled, &cutout}) target->reset();
    blur.reset();
    window.emplace(windowSize);

    const float scale = std::min(windowSize.x / kScreenSize.x, windowSize.y / kScreenSize.y);
    // At least one pixel, even for a window without any area.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(kScreenSize * scale)), 1);
    if (samples > 0) multisampled.emplace(size, Depth::With, samples);
    // The multisampled target must exist by now, since both calls look at it. The window is tried
    // only if the sizes match.
    if (size != windowSize || !WindowWillDo()) framed.emplace(size, DepthNeeded());
}

void Stage::Show() const {
    if (!framed) return;
    window->Bind();
    ClearTarget(kBlack);
    // A picture 900 wide in a window of 1000 is moved by 50; the bars keep the black.
    framed->CopyTo(*window, (window->Size() - framed->Size()) / 2);
}

void Stage::DrawView(Color background, const Material* sky) {
    DrawSmooth(Picture(), background, sky);
}

void Stage::DrawBlurredView(Color background, const Material* sky, float strength) {
    if (!blur) blur.emplace(Picture().Size());
    Draw(blur->half, background, sky);
    const Vec2 reach = kBlurReach * strength / kScreenSize;
    // Each pass replaces all the pixels of its target, so there is nothing to blend with.
    glDisable(GL_BLEND);
    blur->quarter.Bind();
    flat.DrawSmeared(blur->half.Picture(), {reach.x, 0});
    blur->otherQuarter.Bind();
    // A target cannot be read while it is drawn into, so the second direction needs another of the
    // same size.
    flat.DrawSmeared(blur->quarter.Picture(), {0, reach.y});
    Picture().Bind();
    flat.DrawPicture(blur->otherQuarter.Picture(), {{0, 0}, kScreenSize});
}

void Stage::DrawCutout(Rect area, float alpha) {
    if (!cutout) cutout.emplace(Picture().Size(), DepthNeeded());
    // Cleared to transparent, so that pixels which no model covers leave the picture as it is.
    DrawSmooth(*cutout, kClear, nullptr);
    Picture().Bind();
    flat.DrawPicture(cutout->Picture(), area, alpha);
}

bool Stage::WindowWillDo() const {
    // The depth bits asked for are those of the bound framebuffer.
    window->Bind();
    if (!multisampled) return Limit(GL_DEPTH_BITS) >= kDepthBits;
    // Samples resolve only into the very same format, which no query tells for sure.
    glGetError();
    // Any earlier error has just been fetched, so one found after this copy comes from the copy.
    multisampled->CopyTo(*window);
    return glGetError() == GL_NO_ERROR;
}

Depth Stage::DepthNeeded() const {
    // Depth is tested where the samples are, so what they resolve into needs none.
    return multisampled ? Depth::Without : Depth::With;
}

void Stage::DrawSmooth(const RenderTarget& destination, Color background, const Material* sky) {
    Draw(multisampled ? *multisampled : destination, background, sky);
    if (multisampled) multisampled->CopyTo(destination);
}

void Stage::Draw(const RenderTarget& target, Color background, const Material* sky) {
    target.Bind();
    ClearTarget(sky ? FlatPass::BelowHorizon(*sky) : background, GL_DEPTH_BUFFER_BIT);
    world.Draw(queue, [&] {
        // The height of this very target counts, as the bands are aligned to its rows: a blurred
        // view has only half as many.
        if (sky) flat.DrawSky(*sky, queue.View().Horizon(), target.Size().y);
    });
}
