#pragma once

/// How an event's amount changes a mission's progress.
enum class AchievementTypes { AddProgress, SetProgress };

/// Whether progress survives a run that does not clear the mission.
enum class AchievementIncreaseTypes { INGAME_ONLY, CONTINUOUS };

enum class RewardTypes { COIN, JEWEL };

/// What a mission can count. The numbers are stored.
enum class AchievementGameEventType {
    BreakColor1,
    BreakColor2,
    BreakColor3,
    BreakColor4,
    GetBronzeCoin,
    GetSilverCoin,
    GetGoldCoin,
    CompleteCombo,
    GetALotOfCoin,
    RunDistance,
    UseAccelPanel,
    UseJumpPanel,
    RunForSeconds,
    Gliding,
    Fever,
    JumpGetCoin,
    JumpBreakColor1,
    JumpBreakColor2,
    JumpBreakColor3,
    JumpBreakColor4,
    GetArtifact,
    GetMagnet,
    GetAdBox,
    GetColorPaint,
    GetHeart
};
