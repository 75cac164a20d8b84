#pragma once
// Engine player preferences: a small key-value store of texts, ints and floats, saved to
// "PlayerPrefs.json" in the persistent folder at every write (temporary file and rename).
// A broken file is logged, kept aside as "PlayerPrefs.json.broken" and replaced by an empty store.

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Platform
{

class PlayerPrefs
{
public:
    PlayerPrefs() = default; // in memory only until Open
    // Loads the file (absent: empty store). Later writes save to it.
    bool Open(const std::filesystem::path& file);

    bool HasKey(const std::string& key) const;
    // A missing key or a value of another kind gives the default.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    bool Save();

    const std::filesystem::path& File() const { return m_File; }

private:
    using Value = std::variant<std::string, int32_t, float>;
    std::map<std::string, Value> m_Values;
    std::filesystem::path m_File;
};

} // namespace Platform
