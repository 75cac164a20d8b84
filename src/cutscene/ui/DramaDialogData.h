#pragma once
// What the cutscene dialogue screen shows of one dialogue action: its lines and their
// portraits. The dialogue behaviour fills it from the action record; optional lists keep the
// difference between a nil list (none) and an empty one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{

struct DialogHeadView
{
    std::string HeadSpriteName;
    int HeadIndex = 0; // slot counted from 1; 1 and 2 left, 3 and 4 right
    bool HeadLightNormal = false;
    std::string RoleName; // localisation key
};

struct DialogLineView
{
    int RoleId = 0;
    std::string DialogDes; // localisation key of the line, also its talk id
    std::optional<std::vector<DialogHeadView>> RoleHeads;
    bool ShowImage = false;
    std::string ImagePath;
};

struct DialogTextView
{
    float FireTime = 0.0f;
    std::optional<std::vector<DialogLineView>> DialogTextDatas;
};

using DialogTextViewPtr = std::shared_ptr<const DialogTextView>;

} // namespace Orvik
