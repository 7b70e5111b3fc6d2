/*
 * Parses the typed text at each change and moves the target to that z, with the camera 7 behind
 * it.
 */
#include "game/development/ZFightingTest.h"

#include <charconv>

#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"

void ZFightingTest::OnCreate() {
    input->onChanged.Add(*this, [this](const std::string& typed) { MoveTo(typed); });
}

void ZFightingTest::MoveTo(const std::string& typed) {
    constexpr float kCameraDistance = 7;
    int z = 0;
    const char* const end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, z);
    // "12a" parses as 12 without an error, so `stop` must also have reached the end.
    if (error != std::errc() || stop != end) return;

    target->SetPosition({Vec2(target->Position()), z});
    camera->SetPosition({Vec2(camera->Position()), static_cast<float>(z) - kCameraDistance});
}
