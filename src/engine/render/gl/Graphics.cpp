#include "engine/render/Graphics.h"

#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/Stage.h"
#include "engine/scene/SceneObject.h"

namespace {

void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Graphics::Graphics(int samples) : stage(std::make_unique<Stage>(samples)) {}

Graphics::~Graphics() {
    stage.reset();
    GlObject::EndContext();
}

void Graphics::DrawFrame(int windowWidth, int windowHeight, const std::function<void(Painter&)>& overlay) {
    const glm::ivec2 window(windowWidth, windowHeight);
    const float scale = std::min(window.x / kScreenSize.x, window.y / kScreenSize.y);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(kScreenSize * scale)), 1);
    stage->Fit(size);
    stage->stats = {};

    const RenderTarget& picture = stage->targets->picture;
    const Camera* camera = Camera::Main();
    if (camera) DrawView(*camera);
    picture.Bind();
    if (!camera) ClearToBlack();

    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    Painter painter(*stage);
    painter.SetClip({{0, 0}, kScreenSize});
    if (overlay) overlay(painter);
    painter.Flush();
    glDisable(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (size != window) ClearToBlack();
    picture.CopyTo(0, (window - size) / 2);
}

void Graphics::DrawView(const Camera& camera) {
    stage->queue.Begin(Viewpoint(camera));
    for (const Drawable* drawable : Drawable::All()) {
        if (camera.layers >> drawable->Object().Layer() & 1) drawable->Submit(stage->queue);
    }
    const Color background = camera.background.WithAlpha(1);
    const CameraBlur* blur = camera.Object().Get<CameraBlur>();
    if (blur && blur->Running()) {
        stage->DrawQueueBlurred(background, camera.sky.get(), blur->Strength());
    } else {
        stage->DrawQueueInto(stage->targets->picture, background, camera.sky.get());
    }
}

Pixels Graphics::Capture() const {
    return stage->targets ? stage->targets->picture.Read() : Pixels();
}

void Graphics::Finish() {
    glFinish();
}

Graphics::Stats Graphics::LastFrame() const {
    return stage->stats;
}
