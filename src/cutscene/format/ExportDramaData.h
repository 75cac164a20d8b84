#pragma once
// A decoded cutscene script: name, length, camera as authored, actions and taking-part
// characters. The script owns its actions' records; commands borrow them while it lives.

#include "cutscene/format/BehaviorDataBase.h"
#include "town/map/TownEntity.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drama
{

using Orvik::Town::ExportRoleData;

// One action: its type (any integer a file holds) and its record, absent when the type
// selects no record or the file carries none.
struct ExportBehaviorDataData
{
    eDramaType dramaType = eDramaType::None;
    std::unique_ptr<BehaviorDataBase> extension;
};

struct ExportDramaData
{
    std::string dramaDataName;
    float dramaDataTotalDuration = 0.0f;  // seconds
    Platform::Vector3 cameraDefaultPosV3; // as authored; not read
    float cameraDefaultSize = 0.0f;       // as authored; not read
    // nullopt: nil in the file. A null element: a nil action at that place.
    std::optional<std::vector<std::unique_ptr<ExportBehaviorDataData>>> dramaDataActions;
    std::optional<std::vector<std::optional<ExportRoleData>>> rolesData;
};

} // namespace Drama
