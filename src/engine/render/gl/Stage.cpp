#include "engine/render/gl/Stage.h"

#include "engine/input/Input.h"

namespace {

using Depth = RenderTarget::Depth;

constexpr float kBlurReach = 4.5f;  // screen units from one tap to the next

int UsableSamples(int wanted) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return wanted > 1 ? std::min(wanted, most) : 0;
}

}  // namespace

Stage::Targets::Targets(glm::ivec2 size, int samples)
    : picture(size, samples > 0 ? Depth::Without : Depth::With),
      cutout(size, samples > 0 ? Depth::Without : Depth::With),
      half((size + 1) / 2, Depth::With),
      quarter((size + 3) / 4, Depth::Without),
      otherQuarter((size + 3) / 4, Depth::Without) {
    if (samples > 0) multisampled.emplace(size, Depth::With, samples);
}

Stage::Stage(int samples) : samples(UsableSamples(samples)) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // every shader's result is premultiplied
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Stage::Fit(glm::ivec2 size) {
    if (!targets || targets->picture.Size() != size) targets.emplace(size, samples);
}

void Stage::DrawQueueInto(const RenderTarget& destination, Color background, const Material* sky) {
    const bool resolves = targets->multisampled && targets->multisampled->Size() == destination.Size();
    (resolves ? *targets->multisampled : destination).Bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_DEPTH_BUFFER_BIT | (sky ? 0 : GL_COLOR_BUFFER_BIT));
    world.Draw(queue, [&] {
        if (sky) flat.DrawSky(*sky, queue.View().Horizon());
    });
    if (resolves) targets->multisampled->CopyTo(destination);
}

void Stage::DrawQueueBlurred(Color background, const Material* sky, float strength) {
    DrawQueueInto(targets->half, background, sky);
    const Vec2 reach = kBlurReach * strength / kScreenSize;
    glDisable(GL_BLEND);
    targets->quarter.Bind();
    flat.DrawSmeared(targets->half.Picture(), {reach.x, 0});
    targets->otherQuarter.Bind();
    flat.DrawSmeared(targets->quarter.Picture(), {0, reach.y});
    targets->picture.Bind();
    flat.DrawPicture(targets->otherQuarter.Picture(), {{0, 0}, kScreenSize});
}
