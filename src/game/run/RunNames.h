#pragma once

/// The object tags that the rules of a run look for.
namespace tags {
inline constexpr char kPlayer[] = "Player";
inline constexpr char kMap[] = "Map";
inline constexpr char kBollard[] = "Bollard";
inline constexpr char kNeonObstacles[] = "NeonObstacles";
inline constexpr char kDeadObstacle[] = "DeadObstacle";
inline constexpr char kGameFinish[] = "Game Finish";
inline constexpr char kTutorialSection[] = "Tutorial Section";
}  // namespace tags

/// The physics layers of a run. Which of them meet is set in content/track/TrackPhysics.cpp.
namespace layers {
inline constexpr char kDefault[] = "Default";
inline constexpr char kGround[] = "Ground";
inline constexpr char kLineRun[] = "Line Run";
inline constexpr char kItems[] = "Items";
inline constexpr char kPenguin[] = "Penguin";
inline constexpr char kPlayer[] = "player";
inline constexpr char kOnlyGround[] = "OnlyGround";
}  // namespace layers
