#pragma once
// Reads the two guide files. The whole text must be JSON with an object at the top, or
// the file is refused (none, with the reason). Inside, a key of the wrong type keeps its
// default and the problem is noted; a guide whose id lies outside the signed 16-bit range
// is dropped (its id is what gets saved); script-named assets that would leave the asset
// folders are cleared. Every note goes to `problems` so the caller can log them.

#include "quest/guide/GuideData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::GuideJson
{

std::optional<GuideAbJson> ReadGuideAb(std::string_view text, std::vector<std::string>& problems);
std::optional<GuideData> ReadGuideData(std::string_view text, std::vector<std::string>& problems);

// Asset names a script may name (templates, pictures, guide files): letters, digits, '_',
// '-' and '/' between non-empty pieces, no "." or ".." pieces.
bool IsGuideAssetName(std::string_view name);

} // namespace Orvik::GuideJson
