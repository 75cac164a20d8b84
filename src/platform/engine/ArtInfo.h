#pragma once
// What the art build says about its images beyond their pixels, read from "ArtInfo.txt" in a
// content root: one line per image, "<asset path>\t<density>\t<left> <top> <right> <bottom>".
// Density is image pixels per layout pixel (art drawn sharper than the 100 pixels per unit);
// the four insets (layout pixels) make a nine-slice frame: corners keep their size and the
// edges and middle stretch. Lines starting with '#' and empty lines are skipped.

#include <map>
#include <string>
#include <string_view>

namespace Platform
{

struct ArtInfo
{
    float density = 1.0f;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool Sliced() const { return left > 0.0f || top > 0.0f || right > 0.0f || bottom > 0.0f; }
};

using ArtInfoMap = std::map<std::string, ArtInfo, std::less<>>;

// Every well-formed line; a bad line is logged (with source and line number) and skipped.
ArtInfoMap ParseArtInfo(std::string_view text, const std::string& source);

} // namespace Platform
