#pragma once
// The game's blocked-word test for texts players write for other players (chat lines, team
// names and descriptions). The team model fills it from the Sensitivewordenglish table when it
// starts at login, the town screen again each time it opens (adding a word twice changes
// nothing); the team server checks the same texts again on its side. Main thread only.

#include "net/team/SensitiveWordSet.h"

#include <string_view>

class SensitiveFilter
{
public:
    static void AddSensitiveWord(std::string_view word) { Words().AddSensitiveWord(word); }
    static bool HasSensitive(std::string_view text) { return Words().HasSensitive(text); }
    // Every row's English cell of the loaded Sensitivewordenglish table (the town screen's hook).
    static void AddTableWords();
    // Tests start from an empty trie.
    static void Reset() { Words() = Orvik::TeamWire::SensitiveWordSet(); }

private:
    static Orvik::TeamWire::SensitiveWordSet& Words()
    {
        static Orvik::TeamWire::SensitiveWordSet words;
        return words;
    }
};
