/*
 * Turns a chat record into the heights and strings its row needs, through free functions that
 * share no changing state. MeasureText supplies the text to be measured; the measured height then
 * goes to SlotHeight for the space in the list and to BackgroundHeight for what is drawn inside
 * it. A system line also takes its sentence key and sprite by kind, and ComposeSystemLine cuts the
 * sentence at its placeholders to build the two label texts.
 */
#include "team/ui/TeamChatRows.h"

#include "team/TeamText.h"
#include "ui/util/UIUtils.h"

#include <vector>

namespace Orvik::TeamChatRows
{
// Must stay in step with BackgroundHeight, as the difference is the gap between rows: a measured
// 40 gives a chat slot of about 108.26 around a background of 100.26. An unlisted type gets 0 from
// both and so takes no room.
float SlotHeight(::MessageType type, float measured)
{
    switch (type)
    {
    case ::CHAT:
        return measured + 68.259995f; // the bubble's 60.26 and 8 of gap, in single precision
    case ::SYS:
        return measured + 18.0f;
    case ::LIFE:
    case ::APPLY:
        return LifeRowHeight;
    default:
        return 0.0f;
    }
}

float BackgroundHeight(::MessageType type, float measured)
{
    switch (type)
    {
    case ::CHAT:
        return measured + 60.26f;
    case ::SYS:
        return measured + 15.0f;
    case ::LIFE:
    case ::APPLY:
        return LifeRowHeight;
    default:
        return 0.0f;
    }
}

std::string SysTextKey(::SysMessageType type)
{
    switch (type)
    {
    case ::APPOINT:
        return "Team.Tip.promote_co-leader";
    case ::ENTER:
        return "Team.Tip.joined_team";
    case ::KICKED:
        return "Team.Tip.kick_out_team";
    case ::LEAVE:
        return "Team.Tip.left_team";
    default:
        return {};
    }
}

std::string SysDk(::SysMessageType type)
{
    const char* name = nullptr;
    switch (type)
    {
    case ::APPOINT:
        name = "Team/Club_12";
        break;
    case ::ENTER:
        name = "Team/Club_14";
        break;
    case ::KICKED:
    case ::LEAVE:
        name = "Team/Club_13";
        break;
    default:
        return {};
    }
    return std::string("Assets/GameMain/UI/UguiSprite/") + name + ".png";
}

namespace
{
// Turns the first "{0}" and the first "{1}" into bars, then cuts at every bar, including one
// already in the sentence. "{0} removed by {1}." gives "", " removed by " and "."; a sentence
// without marks comes back as one piece.
std::vector<std::string> SplitPieces(std::string sentence)
{
    for (const char* mark : {"{0}", "{1}"})
        if (const size_t at = sentence.find(mark); at != std::string::npos) sentence.replace(at, 3, "|");
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;)
    {
        const size_t bar = sentence.find('|', start);
        pieces.push_back(sentence.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return pieces;
}
} // namespace

SystemLine ComposeSystemLine(const std::string& sentence, ::SysMessageType type, const std::string& senderName,
                             const std::string& operatorName)
{
    static const std::string Clear = "<color=#FFFFFF00>";
    static const std::string End = "</color>";
    const std::string sender = TeamText::EscapeRichText(senderName);
    const std::string op = TeamText::EscapeRichText(operatorName);
    const std::vector<std::string> p = SplitPieces(sentence);
    // The sentence's own words come from the dictionary; only the names are the players'.
    const std::string p1 = p.size() > 1 ? TeamText::EscapeRichText(p[1]) : std::string();
    SystemLine line;
    // Three pieces mean both names have a place. The piece before the first mark is not used, so
    // the line starts with the sender's name.
    if (p.size() == 3 && type == ::KICKED)
    {
        const std::string p2 = TeamText::EscapeRichText(p[2]);
        // Both texts hold the same characters in the same order; the hidden words still take up
        // their width, which keeps each name in nameText level with its twin in systemText.
        line.nameText = sender + Clear + p1 + End + op + Clear + p2 + End;
        line.systemText = sender + p1 + op + p2;
    }
    else
    {
        line.nameText = sender + Clear + p1 + End;
        line.systemText = sender + p1;
    }
    return line;
}

std::string MeasureText(const ::Message& record, const std::string& sentence)
{
    if (record.type() == ::CHAT) return TeamText::EscapeRichText(record.chat().content());
    if (record.type() == ::SYS) return TeamText::EscapeRichText(record.sender().name()) + sentence;
    // The remaining kinds have a fixed row height, so there is nothing to measure.
    return {};
}

bool IsSender(const ::Message& record, int64_t uid)
{
    return record.sender().uid() == uid;
}

std::string AgeText(int64_t nowSeconds, uint64_t timestamp)
{
    // Signed subtraction lets a timestamp ahead of the local clock give a negative age, and so an
    // empty text, instead of a huge unsigned one.
    const int64_t age = nowSeconds - static_cast<int64_t>(timestamp);
    return age < 1 ? std::string() : UIUtils::ChatTime(age);
}

std::string FillOne(std::string sentence, const std::string& value)
{
    // The search resumes behind the inserted value, so a value that itself contains "{0}" is not
    // filled again and cannot loop forever.
    for (size_t at = sentence.find("{0}"); at != std::string::npos; at = sentence.find("{0}", at + value.size()))
        sentence.replace(at, 3, value);
    return sentence;
}
} // namespace Orvik::TeamChatRows
