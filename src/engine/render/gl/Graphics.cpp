/*
 * Runs a frame from start to end: the stage is fitted to the window, the main camera's view is
 * drawn, the overlay is painted over it, and the result is shown. For the view, drawables fill the
 * stage's queue, which the stage then draws.
 */
#include "engine/render/Graphics.h"

#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/Stage.h"
#include "engine/scene/SceneObject.h"

Graphics::Graphics(int samples) : stage(std::make_unique<Stage>(samples)) {}

Graphics::~Graphics() {
    // The stage has to go while its objects still count as current; after EndContext they would no
    // longer be deleted.
    stage.reset();
    GlObject::EndContext();
}

void Graphics::DrawFrame(int windowWidth, int windowHeight, const std::function<void(Painter&)>& overlay) {
    stage->Fit({windowWidth, windowHeight});
    stage->stats = {};
    if (const Camera* camera = Camera::Main()) {
        DrawView(*camera);
    } else {
        // Drawing a view clears the picture itself; without a camera it has to be done here.
        stage->Picture().Bind();
        ClearTarget(kBlack);
    }

    stage->Picture().Bind();
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    Painter painter(*stage);
    painter.SetClip({{0, 0}, kScreenSize});
    if (overlay) overlay(painter);
    painter.Flush();
    // The scissor would otherwise also cut the copy to the window and the next frame's clearing.
    glDisable(GL_SCISSOR_TEST);
    stage->Show();
}

void Graphics::DrawView(const Camera& camera) {
    stage->queue.Begin(Viewpoint(camera));
    for (const Drawable* drawable : Drawable::All()) {
        // The shift comes before the `&`: layer 3 is tested against bit 3 of the mask.
        if (camera.layers >> drawable->Object().Layer() & 1) drawable->Submit(stage->queue);
    }
    const Color background = camera.background.WithAlpha(1);
    const CameraBlur* blur = camera.Object().Get<CameraBlur>();
    if (blur && blur->Running()) {
        stage->DrawBlurredView(background, camera.sky.get(), blur->Strength());
    } else {
        stage->DrawView(background, camera.sky.get());
    }
}

Pixels Graphics::Capture() const {
    return stage->Fitted() ? stage->Picture().Read() : Pixels();
}

void Graphics::Finish() {
    glFinish();
}

Graphics::Stats Graphics::LastFrame() const {
    return stage->stats;
}
