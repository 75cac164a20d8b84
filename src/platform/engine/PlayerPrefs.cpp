/*
 * Keeps typed values in a map and mirrors them to a JSON file. Open fills the map from the file,
 * the getters read only the map, and the setters change it and then call Save, which writes the
 * whole file again. The kind of a value survives a restart only through its JSON form: text, whole
 * number or number with a fraction part.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Platform
{

bool PlayerPrefs::Open(const std::filesystem::path& file)
{
    // Set before loading, so later writes go to this path even when the load fails.
    m_File = file;
    m_Values.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    std::string text;
    nlohmann::json j;
    bool ok = ReadWholeFile(file, text);
    if (ok)
    {
        // With exceptions turned off, bad JSON comes back as a discarded value. Valid JSON that is
        // not an object, such as a list, counts as broken too.
        j = nlohmann::json::parse(text, nullptr, false);
        ok = !j.is_discarded() && j.is_object();
    }
    if (!ok)
    {
        // Keep the broken file for inspection rather than overwrite it on the next write.
        auto aside = file;
        aside += ".broken";
        std::filesystem::rename(file, aside, ec);
        Log::Error("player preferences {0} are broken; kept as {1}, starting empty", file.string(), aside.string());
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
    {
        const auto& v = it.value();
        // Entries of other kinds (true, null, lists, objects) match no branch; they are not
        // loaded, so the next save drops them.
        if (v.is_string())
            m_Values[it.key()] = v.get<std::string>();
        else if (v.is_number_integer() || v.is_number_float())
        {
            // Only int and float values are ever written; a number that fits neither is not converted.
            const bool fits = v.is_number_unsigned()  ? v.get<uint64_t>() <= INT32_MAX
                              : v.is_number_integer() ? v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX
                                                      : std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
            // 3000000000 is above the int32 limit of 2147483647 and is skipped instead of wrapping
            // to a negative number. The next save leaves it out of the file.
            if (!fits)
                Log::Error("player preference {0} in {1} is out of range ({2}); it is skipped", it.key(), file.string(),
                           v.dump());
            else if (v.is_number_integer())
                m_Values[it.key()] = static_cast<int32_t>(v.get<int64_t>());
            else
                m_Values[it.key()] = static_cast<float>(v.get<double>());
        }
    }
    return true;
}

bool PlayerPrefs::HasKey(const std::string& key) const
{
    return m_Values.count(key) != 0;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const
{
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return defaultValue;
    // get_if gives null for another kind, so a mismatch ends in the default without an exception.
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) const
{
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return defaultValue;
    // Nothing is converted: a key set with SetFloat to 2.0 gives the default here.
    if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) const
{
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return defaultValue;
    // Likewise an int 3 is not read as 3.0.
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value)
{
    // Replaces the kind along with the value, so a key that held an int now answers only to
    // GetString.
    m_Values[key] = value;
    Save();
}
void PlayerPrefs::SetInt(const std::string& key, int32_t value)
{
    m_Values[key] = value;
    Save();
}
void PlayerPrefs::SetFloat(const std::string& key, float value)
{
    m_Values[key] = value;
    Save();
}
void PlayerPrefs::DeleteKey(const std::string& key)
{
    // Deleting an unknown key does not touch the file.
    if (m_Values.erase(key)) Save();
}
void PlayerPrefs::DeleteAll()
{
    m_Values.clear();
    Save();
}

bool PlayerPrefs::Save()
{
    // Before Open there is no path; the values stay in memory and this counts as success.
    if (m_File.empty()) return true;
    // Made an object explicitly: a default json value is null, which Open would treat as broken
    // after saving an empty store.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : m_Values)
    {
        if (auto* s = std::get_if<std::string>(&value))
            j[key] = *s;
        else if (auto* i = std::get_if<int32_t>(&value))
            j[key] = *i;
        else
            j[key] = static_cast<double>(std::get<float>(value));
    }
    // Floats were widened to double, which is exact, and 2.0 is written with its ".0", so Open
    // reads it back as a float and not as an int.
    return WriteFileAtomic(m_File, j.dump(1));
}

} // namespace Platform
