#pragma once

#include <string>

inline constexpr int kBoardCount = 27;

/// "Boards/Board07".
std::string BoardTemplatePath(int index);

/// Enters every board. One lies along z, nose ahead, with its base on its origin, and is 1.6 m long. Its look, outline
/// and icons all come from assets/images/Boards/deckNN.svg.
void RegisterBoards();
