#pragma once
// The rows of the music, sound and UI-sound tables as the sound code reads them. The
// tables belong to the configuration layer, which installs the lookups at start-up.

#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Orvik
{
struct MusicRowView
{
    int32_t Id = 0;
    std::string AssetName;
    int32_t Loop = 0;
    float Volume = 1.0f;
};

struct SoundRowView
{
    int32_t Id = 0;
    std::string AssetName;
    int32_t Priority = 0;
    float OriginalVolume = 1.0f;
    float Volume = 1.0f;
    int32_t Type = 0; // 0 general sound folder, else the level sound folder
};

struct UISoundRowView
{
    int32_t Id = 0;
    std::string AssetName;
    int32_t Priority = 0;
    float Volume = 1.0f;
};

#define SOUND_TABLES(X)                                                                                                \
    X(music, std::optional<MusicRowView>(int32_t))                                                                     \
    X(sound, std::optional<SoundRowView>(int32_t))                                                                     \
    X(uiSound, std::optional<UISoundRowView>(int32_t))
struct SoundTables
{
    SEAM_TABLE(SoundTables, SOUND_TABLES)

    static void Install(SoundTables tables);
    static const SoundTables& Current();
};
} // namespace Orvik
