#pragma once
// The device-wide settings store: named bool, int, int64, float and text values, and
// objects kept as their JSON text. Setters change memory only; Save writes the whole
// store to its file (temporary file, then rename): at once until the frames run, then at
// the end of the frame, so the saves of one frame make one write (Shutdown writes what is
// left). A save of what the file already holds writes nothing. Load runs at start; a
// broken file is logged, kept beside as "<file>.bad", and the store starts empty.

#include "platform/framework/FrameworkComponent.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform
{
class SettingComponent final : public FrameworkComponent
{
public:
    static constexpr const char* DefaultFileName = "Settings.json";

    SettingComponent() = default;
    ~SettingComponent() override;
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    // The file of the store; Load reads it, Save writes it. Empty: a store kept in memory only.
    // A new file holds nothing this store wrote: the next save writes it.
    void SetFilePath(std::filesystem::path path)
    {
        m_FilePath = std::move(path);
        m_Written.clear();
    }
    const std::filesystem::path& FilePath() const { return m_FilePath; }
    bool Load();
    bool Save();

    int Count() const { return static_cast<int>(m_Values.size()); }
    std::vector<std::string> GetAllSettingNames() const;
    void GetAllSettingNames(std::vector<std::string>& results) const;
    bool HasSetting(const std::string& name) const { return m_Values.count(name) != 0; }
    bool RemoveSetting(const std::string& name) { return m_Values.erase(name) != 0; }
    void RemoveAllSettings() { m_Values.clear(); }

    // Reads without a default give false, 0, 0.0 or "". Numbers read across the numeric
    // kinds; text is read only from text.
    bool GetBool(const std::string& name, bool defaultValue = false) const;
    void SetBool(const std::string& name, bool value) { m_Values[name] = value; }
    int32_t GetInt(const std::string& name, int32_t defaultValue = 0) const;
    void SetInt(const std::string& name, int32_t value) { m_Values[name] = value; }
    int64_t GetInt64(const std::string& name, int64_t defaultValue = 0) const;
    void SetInt64(const std::string& name, int64_t value) { m_Values[name] = value; }
    float GetFloat(const std::string& name, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& name, float value) { m_Values[name] = value; }
    std::string GetString(const std::string& name, std::string defaultValue = {}) const;
    void SetString(const std::string& name, std::string value) { m_Values[name] = std::move(value); }
    // Objects are stored as JSON text; a missing or unreadable one gives the default.
    nlohmann::json GetObject(const std::string& name, nlohmann::json defaultValue = nullptr) const;
    void SetObject(const std::string& name, const nlohmann::json& value)
    {
        SetString(name, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

private:
    using Value = std::variant<bool, int32_t, int64_t, float, std::string>;
    std::optional<double> Number(const std::string& name) const;

    bool Flush();

    std::map<std::string, Value> m_Values;
    std::filesystem::path m_FilePath;
    std::string m_Written;     // the file's text as last read or written
    bool m_Dirty = false;      // saved since the last write
    bool m_Coalescing = false; // frames run: saves are written at the frame's end
};
} // namespace Platform
