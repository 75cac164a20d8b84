#pragma once
// The player-name rules shared by the profile editor (as the player types and ends editing)
// and by the servers, which check every "setting" again: the editor's check is only a
// convenience. Texts are UTF-8; bytes that are not UTF-8 are dropped.

#include <string>
#include <string_view>
#include <vector>

namespace Orvik::LocalServer::NickNameRules
{
// The longest name kept, in code points.
inline constexpr size_t MaxNickNameLength = 20;

// The typing filter: every symbol of the editor's list removed (spaces, most ASCII
// punctuation, curly quotes, dashes, fullwidth marks); letters of every script, digits,
// comma, full stop, question mark and low line stay.
std::string RemoveTypingChars(std::string_view name);
// The blocked-word search form: ASCII letters lower-cased, then , . ? _ and their fullwidth
// and ideographic forms removed, so a word split by dots is still found.
std::string PrepareForSearch(std::string_view name);
// True when the prepared name contains one of the words (lower-cased) as a substring.
bool HasBlockedWord(std::string_view name, const std::vector<std::string>& words);
size_t CodePointCount(std::string_view name);
// The first count code points of name (bytes that are not UTF-8 dropped).
std::string FirstCodePoints(std::string_view name, size_t count);

// The server's check: the name the server stores, or empty when it refuses it (nothing left
// after the typing filter, longer than the bound, a control character, or a blocked word).
std::string CheckedNickName(std::string_view name, const std::vector<std::string>& words);
} // namespace Orvik::LocalServer::NickNameRules
