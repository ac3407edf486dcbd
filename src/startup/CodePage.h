#pragma once

#include <string>
#include <string_view>

// The settings file's code page, 1252. Its five unassigned bytes stand for the control characters
// of the same value, so that all 256 survive a read and a save.

std::u16string decodeCodePage(std::string_view bytes);

/// A character that the code page lacks becomes "?".
std::string encodeCodePage(std::u16string_view text);

/// Whether the code page has the character, and it is not a control character.
bool isStorableCharacter(char16_t character);
