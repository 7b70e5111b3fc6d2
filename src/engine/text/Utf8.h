#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Takes the first character off a text that is not empty. A stray byte reads as U+FFFD.
char32_t Take(std::string_view& text);
/// The length in bytes of the character that `text` starts with, where those bytes are well-formed UTF-8: no byte
/// stray or missing, no longer form than the character needs, no UTF-16 half and nothing beyond U+10FFFF. 0 otherwise.
size_t WellFormed(std::string_view text);
int Length(std::string_view text);
void PopBack(std::string& text);
std::string Encode(std::u32string_view text);

}  // namespace Utf8
