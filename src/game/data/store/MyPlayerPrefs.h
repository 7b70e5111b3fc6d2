#pragma once

#include "engine/storage/Prefs.h"

/// A stored yes or no that starts as no. Read it as `flag()`, write it with `flag.Set(true)`.
struct StoredFlag {
    const char* key;

    bool operator()() const { return Prefs::GetInt(key) != 0; }
    void Set(bool value) const { Prefs::SetInt(key, value ? 1 : 0); }
};

/// The hints and explanations that are shown once for each installation.
namespace MyPlayerPrefs {

inline constexpr StoredFlag HaveSeenTutorialBox{"HaveSeenTutorialBox"};
inline constexpr StoredFlag HaveSeenTutorialBoxOpen{"HaveSeenTutorialBoxOpen"};
inline constexpr StoredFlag HaveSeenFirstStartTutorial{"HaveSeenFirstStartTutorial"};
inline constexpr StoredFlag HaveSeenLevelUpTutorialInGameUI{"HaveSeenLevelUpTutorialInGameUI"};
inline constexpr StoredFlag HaveSeenCharacter{"HaveSeenCharacter"};
inline constexpr StoredFlag CharacterLevelUpExplain{"CharacterLevelUpExplain"};
inline constexpr StoredFlag HaveSeenLevelUpTutorial{"HasLevelUpTutorial"};
inline constexpr StoredFlag HaveSeenNewBoard{"HasNewBoard"};
inline constexpr StoredFlag HaveSlideBoardShop{"SlideBoardShop"};
inline constexpr StoredFlag HaveUsedNewBoard{"UsedNewBoard"};
inline constexpr StoredFlag HaveLevelUpBoard{"LevelupBoard"};
inline constexpr StoredFlag HaveBoardLevelUpExplain{"BoardLevelUpExplain"};

}  // namespace MyPlayerPrefs
