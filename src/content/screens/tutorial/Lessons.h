#pragma once

/// The sections of the guided ride, in the order of the track. Each has a card.
enum class Lesson { Welcome, Steering, Coins, WrongBlocks, Paint, OwnBlocks, Landing, Fever, Complete };

inline constexpr int kLessonCount = static_cast<int>(Lesson::Complete) + 1;
