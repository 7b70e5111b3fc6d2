/*
 * Names each stored value by a fixed text, shared by the code that reads and writes it. Changing a
 * text leaves what existing saves hold under the old one unread.
 */
#pragma once

/// The keys of the save store.
namespace Kestrow::PrefsKey {

inline constexpr const char* VOSK_PLAYER_ID = "player_id";
// The merge in `RecordParsing` also passes this text, and those of the board and character lists,
// as the name of the authored table, so it must match the asset too. Levels take `kLevelTable`
// instead.
inline constexpr const char* VOSK_CHAPTER_DATA = "vosk_chapter_data";
inline constexpr const char* VOSK_CHAPTER_LEVEL_DATA = "vosk_chapter_level_data";
inline constexpr const char* VOSK_BOARD_DATA = "vosk_board_data";
inline constexpr const char* VOSK_CHARACTER_DATA = "vosk_character_data";
inline constexpr const char* VOSK_PLAYER_DATA = "vosk_player_data";
inline constexpr const char* VOSK_ADBOX_DATA = "vosk_adbox_data";  // followed by the box type
inline constexpr const char* VOSK_GOLBAL_DATA = "vosk_global_data";
inline constexpr const char* VOSK_COIN = "vosk_coin";
inline constexpr const char* VOSK_JEWEL = "vosk_jewel";
inline constexpr const char* TURNTABLE_REWARD_MULTIPLE = "Ru_TurntableRewardMultiple";
inline constexpr const char* TURNTABLE_REWARD_COUNT_DOWN = "Ru_TurntableRewardCountDown";
inline constexpr const char* FREE_COINS_LUCK_DRAW = "Ru_FreeCoinsLuckDraw";
inline constexpr const char* QUIT_GAME = "Ru_QuitGame";
inline constexpr const char* TURNTABLE_COUNT_DOWN = "Ru_TurntableCountDown";  // when the first of the spins was used
inline constexpr const char* SKATEBOARD_DRAW_TIME = "Ro_SkateboardDrawTime";

}  // namespace Kestrow::PrefsKey
