/*
 * Holds the strings that name scene objects, layers, routines, input actions and scenes, in one
 * namespace for each use. A string that no longer matches its counterpart still compiles, so both
 * sides must change together, with case and spaces kept exactly. The layer names are
 * `string_view`; the others are plain pointers, for which `==` compares addresses and not text.
 */
#pragma once

#include <string_view>

// Names that the rules and the content must agree on.

/// Of scene objects.
namespace Tags {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kMap = "Map";
inline constexpr const char* kBollard = "Bollard";
inline constexpr const char* kObstacles = "Obstacles";
inline constexpr const char* kNeonObstacles = "NeonObstacles";
inline constexpr const char* kDeadObstacle = "DeadObstacle";
inline constexpr const char* kGameFinish = "Game Finish";
inline constexpr const char* kTutorialSection = "Tutorial Section";
inline constexpr const char* kMainCamera = "MainCamera";
// Starts in lower case, unlike the other tags here.
inline constexpr const char* kMainNavigation = "mainNavigation";
inline constexpr const char* kTarget = "Target";
inline constexpr const char* kDeadZone = "DeadZone";
inline constexpr const char* kIncrease = "Increase";
inline constexpr const char* kDecrease = "Decrease";
}  // namespace Tags

/// For `SceneObject::SetLayer` and `Layers::Mask`.
namespace LayerNames {
inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kOnlyGround = "OnlyGround";
inline constexpr std::string_view kLineRun = "Line Run";
inline constexpr std::string_view kItems = "Items";
inline constexpr std::string_view kPenguin = "Penguin";
// Lower case, while `Tags::kPlayer` is "Player", so neither can stand in for the other.
inline constexpr std::string_view kPlayer = "player";
}  // namespace LayerNames

/// Of the scheduler's routines.
namespace RoutineTags {
// Lower case, while `ActionNames::kPause` is "Pause".
inline constexpr const char* kPause = "pause";
inline constexpr const char* kCamera = "Camera";
inline constexpr const char* kInGamePopup = "InGamePopup";
inline constexpr const char* kFever = "Fever";
inline constexpr const char* kMagnet = "Magnet";
inline constexpr const char* kHeadText = "HeadTextUI";
}  // namespace RoutineTags

/// Of the input actions and axes.
namespace ActionNames {
inline constexpr const char* kPause = "Pause";
inline constexpr const char* kCameraPause = "Camera Pause";
inline constexpr const char* kMainAction = "MainAction";
// The same text as `RoutineTags::kFever`, but a constant of its own: changing one leaves the other
// as it was.
inline constexpr const char* kFever = "Fever";
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kRight = "Right";
inline constexpr const char* kUp = "Up";
inline constexpr const char* kDown = "Down";
inline constexpr const char* kHorizontalAxis = "Horizontal Axis";
inline constexpr const char* kVerticalAxis = "Vertical Axis";
inline constexpr const char* kDie = "Die";
inline constexpr const char* kDecoTest = "Deco Test Action";
}  // namespace ActionNames

namespace SceneNames {
inline constexpr const char* kIntro = "Intro";
inline constexpr const char* kOpening = "Opening";
inline constexpr const char* kTutorial = "Tutorial-Arctic";
// The text is unlike the constant's name, so search for the text itself when renaming the scene.
inline constexpr const char* kMenu = "main_runtime";
inline constexpr const char* kStartScreen = "StartScreen";
}  // namespace SceneNames
