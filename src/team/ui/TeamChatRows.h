#pragma once
// The plain rules of the chat rows: the height a record's row takes in the list and the height
// of its bubble, the sentence and background of a system line, and the two texts of a system
// line (the visible sentence and the name label that repeats it with every word but the names
// transparent). Every player-written text (names, chat) is escaped for rich text here, so
// markup typed by a player never styles a team mate's screen.

#include "net/team/TeamMessages.h"

#include <cstdint>
#include <string>

namespace Orvik::TeamChatRows
{
constexpr float LifeRowHeight = 125.0f; // LIFE and APPLY rows, slot and background alike
// Slot (row) and background heights of a record whose measured label height is `measured`.
float SlotHeight(::MessageType type, float measured);
float BackgroundHeight(::MessageType type, float measured);
// The localisation key of a system line's sentence; empty for the kinds that show none.
std::string SysTextKey(::SysMessageType type);
// The background sprite of a system line; empty for the kinds that have none.
std::string SysDk(::SysMessageType type);

struct SystemLine
{
    std::string nameText;   // the names shown, the rest of the sentence transparent
    std::string systemText; // the sentence as read
};
// `sentence` is the localised text with "{0}" and "{1}" where the names go.
SystemLine ComposeSystemLine(const std::string& sentence, ::SysMessageType type, const std::string& senderName,
                             const std::string& operatorName);
// The text the measuring label gets for a record (escaped where a player wrote it).
std::string MeasureText(const ::Message& record, const std::string& sentence);
bool IsSender(const ::Message& record, int64_t uid);
// A sentence with one place ("{0}") filled: the life and application rows fill it with nothing,
// as their names stand beside them.
std::string FillOne(std::string sentence, const std::string& value);
// "" under a second old, else the chat age text.
std::string AgeText(int64_t nowSeconds, uint64_t timestamp);
} // namespace Orvik::TeamChatRows
