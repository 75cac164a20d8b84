#pragma once
// The readable form of cutscene scripts: JSON with the record field names. An action is an
// object {"type": N, field: value, ...}; fields left out keep their defaults, and
// "extension": null marks an action without data. Vectors are arrays, curves objects
// {"keys": [[time, value, in, out], ...], "postWrapMode": n, "preWrapMode": n}.
// Authoring is strict: unknown keys, nil vectors and fade records (type 34) that go past
// their furniture id are refused. The raw form writes any JSON value as MessagePack, for
// test fixtures that the strict form refuses on purpose.

#include "cutscene/format/ExportDramaData.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Drama::DramaJson
{
std::optional<ExportDramaData> FromJson(const nlohmann::json& source, std::string& error);
nlohmann::json ToJson(const ExportDramaData& data);
// Numbers with a fraction become float 32, integers their shortest form.
std::optional<std::string> RawToMsgpack(const nlohmann::json& value, std::string& error);
} // namespace Drama::DramaJson
