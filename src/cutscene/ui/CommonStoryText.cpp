/*
 * Splits a dialogue line into pages and reveals a page by raising an alpha value for each
 * character. Begin builds the page ranges and GetCurrentText cuts out the current page; the caller
 * passes a page's text to PlayAni and then calls Tick as time goes on. Positions count UTF-8
 * characters and become byte offsets only when text is cut.
 */
#include "cutscene/ui/CommonStoryText.h"

#include <algorithm>

namespace Orvik
{
namespace
{
bool IsContinuation(unsigned char c)
{
    // UTF-8 bytes after the first of a character have 10 as their top two bits.
    return (c & 0xC0) == 0x80;
}

// Byte offset of character index (or the text's size past the end).
size_t ByteOffset(const std::string& text, int index)
{
    size_t i = 0;
    int seen = 0;
    while (i < text.size() && seen < index)
    {
        // Stepping one byte before skipping continuation bytes guarantees progress even if the
        // text starts with one. In "aéb", index 2 gives byte 3, as é takes two bytes.
        ++i;
        while (i < text.size() && IsContinuation(static_cast<unsigned char>(text[i])))
            ++i;
        ++seen;
    }
    return i;
}
} // namespace

int CountCharacters(const std::string& text)
{
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[i])) || i == 0) ++count;
    return count;
}

std::string SliceCharacters(const std::string& text, int start, int count)
{
    if (start < 0) start = 0;
    if (count <= 0) return {};
    const size_t from = ByteOffset(text, start);
    const size_t to = ByteOffset(text, start + count);
    return text.substr(from, to - from);
}

void CommonStoryText::Begin(const std::string& line, const std::vector<PageEntry>& pageTable)
{
    _pageInfos.clear();
    currentPageIndex = 0;
    _textIndex = 0;
    str = line;
    const int laidOut = CountCharacters(line);
    if (pageTable.empty())
    {
        _pageInfos.push_back({0, 0, laidOut});
        return;
    }
    for (size_t j = 0; j < pageTable.size(); ++j)
    {
        const PageEntry& e = pageTable[j];
        // Only the first page can start at character 0, so a later entry with 0 is an unused slot.
        // PageIndex still keeps the slot's number in the table.
        if (j != 0 && e.firstCharacterIndex == 0) continue;
        const int start = std::clamp(e.firstCharacterIndex, 0, laidOut);
        // The last index is inclusive, hence the + 1, and 0 means up to the line's end. In a line
        // of 10 characters, {4, 6} gives 4 to 7 and {4, 0} gives 4 to 10.
        const int end = e.lastCharacterIndex == 0 ? laidOut : std::clamp(e.lastCharacterIndex + 1, start, laidOut);
        _pageInfos.push_back({static_cast<int>(j), start, end});
    }
}

std::string CommonStoryText::GetCurrentText() const
{
    if (currentPageIndex < 0 || currentPageIndex >= static_cast<int>(_pageInfos.size())) return {};
    const PageInfo& p = _pageInfos[static_cast<size_t>(currentPageIndex)];
    return SliceCharacters(str, p.StartIndex, p.EndIndex - p.StartIndex);
}

void CommonStoryText::PlayAni(const std::string& pageText)
{
    if (_state > 0) return;
    _textAlpha = 0.0f;
    _animFinish = false;
    _mText = pageText;
    _mCharLen = CountCharacters(pageText);
    _alpha.assign(static_cast<size_t>(_mCharLen), 0);
    _textIndex = 0;
    _state = 2;
}

void CommonStoryText::StopAni()
{
    _state = 0;
    ShowAllText();
}

void CommonStoryText::Tick(double now)
{
    if (_state != 2) return;
    // Reveal and fade have separate timers, and each moves at most one step per call, however long
    // the frame was.
    if (_textIndex < _mCharLen && now - _mCharTime > 0.01)
    {
        _mCharTime = now;
        _textIndex += 4;
    }
    if (now - _mTimeCount > 0.01)
    {
        _mTimeCount = now;
        for (int c = startLength; c < _mCharLen && c < _textIndex; ++c)
        {
            const float a = CharacterAlpha(c);
            // The exact comparison works because a stored byte of 255 divides to exactly 1. Typing
            // ends on the fade step after the last character became full.
            if (a != 1.0f)
                SetAlpha(c, std::min(1.0f, a + 0.2f));
            else if (c == _mCharLen - 1)
            {
                _state = 0;
                ShowAllText();
                break;
            }
        }
    }
}

float CommonStoryText::CharacterAlpha(int index) const
{
    if (index < 0 || index >= static_cast<int>(_alpha.size())) return 0.0f;
    return static_cast<float>(_alpha[static_cast<size_t>(index)]) / 255.0f;
}

void CommonStoryText::SetAlpha(int index, float alpha)
{
    if (index < 0 || index >= static_cast<int>(_alpha.size())) return;
    // The small bias keeps 0.6 + 0.2 from truncating to 203: five steps reach full alpha.
    _alpha[static_cast<size_t>(index)] = static_cast<unsigned char>(std::min(255.0f, alpha * 255.0f + 0.001f));
}

void CommonStoryText::ShowAllText()
{
    _animFinish = true;
    // Starts at 0 and not at startLength, so characters the fade passed over become visible too.
    for (int c = 0; c < _mCharLen; ++c)
        SetAlpha(c, 1.0f);
    _textAlpha = 1.0f;
}

} // namespace Orvik
