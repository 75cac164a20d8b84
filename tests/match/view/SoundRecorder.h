#pragma once
// Records the sound-table ids the views play: a sound component in the framework slot and
// a sound table that notes every id asked for. Nothing is heard (no batcher is installed).

#include "frame/core/Framework.h"
#include "frame/sound/SoundTables.h"
#include "platform/framework/SoundComponent.h"

#include <algorithm>
#include <vector>

namespace Testing
{

class SoundRecorder
{
public:
    SoundRecorder()
    {
        Orvik::BuiltinComponents parts;
        parts.Sound = &m_Sound;
        Orvik::Framework::InitBuiltinComponents(parts);
        Orvik::SoundTables tables;
        tables.sound = [this](int32_t id) -> std::optional<Orvik::SoundRowView>
        {
            m_Ids.push_back(id);
            return Orvik::SoundRowView{id, "sound", 0, 1.0f, 1.0f, 0};
        };
        Orvik::SoundTables::Install(std::move(tables));
    }
    ~SoundRecorder()
    {
        Orvik::SoundTables::Install({});
        Orvik::Framework::Uninstall();
    }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    const std::vector<int>& Ids() const { return m_Ids; }
    int Count(int id) const { return static_cast<int>(std::count(m_Ids.begin(), m_Ids.end(), id)); }
    void Clear() { m_Ids.clear(); }

private:
    Platform::SoundComponent m_Sound{nullptr};
    std::vector<int> m_Ids;
};

} // namespace Testing
