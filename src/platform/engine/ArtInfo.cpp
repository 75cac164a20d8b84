/*
 * Turns art info text into a map from asset path to density and insets. ParseArtInfo cuts the text
 * into lines and hands those with content to ParseLine, which splits at tabs and reads numbers
 * through ReadNumber. A line is taken whole or not at all, and a rejected one does not end the
 * parse.
 */
#include "platform/engine/ArtInfo.h"

#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Platform
{
namespace
{
bool ReadNumber(std::string_view text, float& out)
{
    if (text.empty()) return false;
    float v = 0.0f;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must fill the text, so "1.5x" fails; from_chars itself accepts "inf" and "nan",
    // hence the finite check.
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Empty parts are kept: "8  8 8 8" with its doubled space gives five parts, which ParseLine
// rejects as insets.
std::vector<std::string_view> Split(std::string_view text, char by)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true)
    {
        const size_t at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// On false, info may be partly filled, so the caller must drop it.
bool ParseLine(std::string_view line, std::string& path, ArtInfo& info)
{
    const auto fields = Split(line, '\t');
    if (fields.size() != 3 || !AssetPathResolver::IsSafeAssetPath(fields[0])) return false;
    if (!ReadNumber(fields[1], info.density) || info.density < 0.25f || info.density > 8.0f) return false;
    const auto insets = Split(fields[2], ' ');
    if (insets.size() != 4) return false;
    float* into[4] = {&info.left, &info.top, &info.right, &info.bottom};
    for (size_t i = 0; i < 4; ++i)
        if (!ReadNumber(insets[i], *into[i]) || *into[i] < 0.0f || *into[i] > 1024.0f) return false;
    path.assign(fields[0]);
    return true;
}
} // namespace

ArtInfoMap ParseArtInfo(std::string_view text, const std::string& source)
{
    ArtInfoMap out;
    int number = 0;
    for (std::string_view line : Split(text, '\n'))
    {
        // Counted before any skip, so the logged number matches the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::string path;
        ArtInfo info;
        // A path listed twice keeps its last well-formed line.
        if (ParseLine(line, path, info))
            out.insert_or_assign(std::move(path), info);
        else
            Log::Error("{0} line {1} is not \"path<TAB>density<TAB>left top right bottom\"; skipped", source, number);
    }
    return out;
}

} // namespace Platform
