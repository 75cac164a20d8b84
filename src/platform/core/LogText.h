#pragma once
// Text from outside the process (a peer's method name, a request path, a decoder's complaint
// about its input) as it goes into a log line: at most `limit` bytes, cut at a character's
// start, control bytes shown as '?', and the whole length told when cut. So a request can
// write no more than a short line into the log, however long the text it sent.

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform
{
inline constexpr size_t LogTextLimit = 80;

std::string LogText(std::string_view text, size_t limit = LogTextLimit);
} // namespace Platform
