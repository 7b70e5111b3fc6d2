#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

class Camera;
class SceneObject;
class Stage;

/// Draws the interface over the 3D view, in screen units from the bottom left, in the order of the calls.
class Painter {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// Three vertices a triangle, blended by alpha. No texture means plain colour.
    void Triangles(const Texture* texture, std::span<const Vertex> vertices);
    /// What follows is cut to that rectangle.
    void SetClip(Rect clip);
    /// The mesh renderers on and below `root`, lit, unbent and seen straight along z: their world x and y are screen
    /// units.
    void Models(const SceneObject& root, float alpha);
    /// Pixels of the window to one screen unit.
    float PixelScale() const;

private:
    friend class Graphics;
    explicit Painter(Stage& stage) : stage(stage) {}
    /// Draws the triangles that wait for more of their kind.
    void Flush();

    Stage& stage;
    std::vector<Vertex> waiting;
    std::shared_ptr<GpuTexture> waitingTexture;
    glm::ivec4 scissor{0};  // x, y, width and height in pixels
};

/// Everything that touches the graphics API. The game runs without it. Needs a current OpenGL ES 3 context.
class Graphics {
public:
    struct Stats {
        int draws = 0;
        int triangles = 0;

        /// One more draw.
        void Count(int drawn) {
            ++draws;
            triangles += drawn;
        }
    };

    explicit Graphics(int samples);
    ~Graphics();

    /// Draws the main camera's view and then `overlay`, as large as fits the window in the screen's shape.
    void DrawFrame(int windowWidth, int windowHeight, const std::function<void(Painter&)>& overlay);
    /// The picture just drawn, before the window presents it.
    Pixels Capture() const;
    /// Waits until it is complete.
    void Finish();
    Stats LastFrame() const;

private:
    void DrawView(const Camera& camera);

    std::unique_ptr<Stage> stage;
};
