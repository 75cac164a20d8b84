#pragma once
// The dialogue line's typewriter: the line is split into the renderer's pages, and a page is
// revealed four characters a step, each character fading in over five steps. Engine-free: the
// caller passes game time in seconds and reads the per-character alpha back. Characters are
// counted in UTF-8 code points, so no position beyond the laid-out characters is ever touched.

#include <string>
#include <vector>

namespace Orvik
{

class CommonStoryText
{
public:
    struct PageInfo
    {
        int PageIndex = 0;
        int StartIndex = 0; // first character
        int EndIndex = 0;   // one past the last character
    };
    // One entry of the renderer's page table (the whole table, used entries or not).
    struct PageEntry
    {
        int firstCharacterIndex = 0;
        int lastCharacterIndex = 0;
    };

    // The whole line and its page table; an empty table means one page holding the line.
    void Begin(const std::string& line, const std::vector<PageEntry>& pageTable = {});
    std::string GetCurrentText() const;
    // Ignored while typing.
    void PlayAni(const std::string& pageText);
    void StopAni();
    // One frame at game time now (seconds).
    void Tick(double now);
    bool HasNextPage() const { return currentPageIndex < static_cast<int>(_pageInfos.size()) - 1; }
    void NextPage() { ++currentPageIndex; }
    bool IsAnimFinish() const { return _animFinish; }
    bool IsTyping() const { return _state > 0; }

    float CharacterAlpha(int index) const;
    float TextAlpha() const { return _textAlpha; }
    const std::string& ShownText() const { return _mText; }
    const std::vector<PageInfo>& Pages() const { return _pageInfos; }
    int CurrentPage() const { return currentPageIndex; }

    int startLength = 0; // first character the fade steps touch

private:
    void ShowAllText();
    void SetAlpha(int index, float alpha);

    int _textIndex = 0;
    double _mTimeCount = 0.0;
    double _mCharTime = 0.0;
    int _state = 0; // 2 typing, 0 idle
    std::string _mText;
    int _mCharLen = 0;
    int currentPageIndex = 0;
    std::string str;
    bool _animFinish = false;
    std::vector<PageInfo> _pageInfos;
    std::vector<unsigned char> _alpha; // alpha byte of each shown character
    float _textAlpha = 1.0f;
};

// Code points of a UTF-8 text; a stray byte counts as one.
int CountCharacters(const std::string& text);
// The part of text from character start, count characters long (clamped to the text).
std::string SliceCharacters(const std::string& text, int start, int count);

} // namespace Orvik
