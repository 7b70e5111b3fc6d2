/*
 * Builds the canvases, plates, texts and buttons that the desktop's own dialogs are made of.
 * AddCanvas makes a root in the active scene, and the other pieces are hung below it. They all
 * pass through AddRect, which adds a child with its size and place, and then put their own
 * component on that child.
 */
#include "device/desktop/SystemLook.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace SystemLook {
namespace {

// Callers pass small orders that count from here: 1 becomes 10001 and 2 becomes 10002.
constexpr int kBaseOrder = 10000;

SceneObject& AddRect(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& rect = object.Add<UiRect>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

}  // namespace

SceneObject& AddCanvas(std::string name, int order) {
    SceneObject& root = Scene::Active().Add(std::move(name));
    root.KeepAcrossLoads();
    root.Add<UiRect>().SetSizeDelta(kScreenSize);
    auto& canvas = root.Add<Canvas>();
    canvas.sortOrder = kBaseOrder + order;
    canvas.system = true;
    // DesktopShell fades a whole canvas through this group and fetches it with Require, so each
    // canvas must have one.
    root.Add<CanvasGroup>();
    return root;
}

Image& AddCurtain(SceneObject& canvas, Color color) {
    // A radius of 0 replaces the default rounding, which would leave the corners of the screen
    // uncovered.
    Image& curtain = AddPlate(canvas, "Curtain", {0, 0}, kScreenSize, color, 0);
    curtain.catchesInput = true;
    return curtain;
}

Image& AddPlate(SceneObject& parent, std::string name, Vec2 at, Vec2 size, Color color, float cornerRadius) {
    auto& plate = AddRect(parent, std::move(name), at, size).Add<Image>();
    plate.color = color;
    plate.cornerRadius = cornerRadius;
    return plate;
}

Label& AddText(SceneObject& parent, std::string text, Vec2 at, Vec2 size, float fontSize, Color color) {
    auto& label = AddRect(parent, "Text", at, size).Add<Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.wrap = true;
    return label;
}

Button& AddButton(SceneObject& parent, std::string name, std::string caption, Vec2 at, Vec2 size, Color color) {
    Image& plate = AddPlate(parent, std::move(name), at, size, color, 16);
    plate.lip = 5;
    // The caption keeps 8 units free at each side and 4 above and below: a button of 188 by 58
    // leaves it 172 by 50.
    AddText(plate.Object(), std::move(caption), {0, 0}, size - Vec2(16, 8), 24, kLight);
    auto& button = plate.Object().Add<Button>();
    button.sink = 4;
    return button;
}

}  // namespace SystemLook
