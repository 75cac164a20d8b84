/*
 * Keeps named settings of type bool, int32, int64, float or string in memory and stores them as
 * one JSON file. The getters read m_Values and fall back to the caller's default when a name is
 * missing or its type does not fit. Save marks the store dirty, and Flush writes it: at once until
 * the first Update, from then on once per Update, and at once again after Shutdown. Load replaces
 * all values and remembers the file text in m_Written, which lets Flush skip a write that would
 * change nothing.
 */
#include "platform/framework/SettingComponent.h"

#include "platform/core/Log.h"
#include "platform/framework/FileUtility.h"

#include <cmath>
#include <limits>

namespace Platform
{
std::vector<std::string> SettingComponent::GetAllSettingNames() const
{
    std::vector<std::string> names;
    GetAllSettingNames(names);
    return names;
}

void SettingComponent::GetAllSettingNames(std::vector<std::string>& results) const
{
    // Earlier content of the caller's vector is discarded, so one vector can be reused between
    // calls.
    results.clear();
    results.reserve(m_Values.size());
    for (const auto& [name, value] : m_Values)
        results.push_back(name);
}

// Widens any of the three number types to double; a missing name, a bool or a string gives
// nullopt. Int64 values beyond 2^53 may be rounded, which is why GetInt64 reads the stored value
// directly.
std::optional<double> SettingComponent::Number(const std::string& name) const
{
    auto found = m_Values.find(name);
    if (found == m_Values.end()) return std::nullopt;
    const Value& value = found->second;
    if (auto v = std::get_if<int32_t>(&value)) return static_cast<double>(*v);
    if (auto v = std::get_if<int64_t>(&value)) return static_cast<double>(*v);
    if (auto v = std::get_if<float>(&value)) return static_cast<double>(*v);
    return std::nullopt;
}

bool SettingComponent::GetBool(const std::string& name, bool defaultValue) const
{
    auto found = m_Values.find(name);
    if (found == m_Values.end()) return defaultValue;
    // There is no conversion from numbers: a stored int 1 still yields the default.
    if (auto v = std::get_if<bool>(&found->second)) return *v;
    return defaultValue;
}

int32_t SettingComponent::GetInt(const std::string& name, int32_t defaultValue) const
{
    auto found = m_Values.find(name);
    if (found != m_Values.end())
        if (auto v = std::get_if<int32_t>(&found->second)) return *v;
    // Reached for int64 and float values, which are truncated: 3.9 gives 3 and -3.9 gives -3,
    // while an int64 of 3000000000 is logged and gives the default. The isfinite test is needed
    // for NaN, which would pass both range comparisons.
    auto number = Number(name);
    if (!number) return defaultValue;
    // Truncation toward zero must land inside the range: (-2^31 - 1, 2^31).
    if (!std::isfinite(*number) || *number <= -2147483649.0 || *number >= 2147483648.0)
    {
        Log::Error("Setting '{0}' holds {1}, which is out of the int range; the default {2} is used.", name, *number,
                   defaultValue);
        return defaultValue;
    }
    return static_cast<int32_t>(*number);
}

int64_t SettingComponent::GetInt64(const std::string& name, int64_t defaultValue) const
{
    auto found = m_Values.find(name);
    if (found == m_Values.end()) return defaultValue;
    // Returned without passing through double, where 9007199254740993 would become
    // 9007199254740992.
    if (auto v = std::get_if<int64_t>(&found->second)) return *v;
    if (auto v = std::get_if<int32_t>(&found->second)) return *v;
    if (auto v = std::get_if<float>(&found->second))
    {
        // 2^63 is a float: [-2^63, 2^63) is exactly the floats that truncate into the range.
        constexpr float limit = 9223372036854775808.0f;
        if (std::isfinite(*v) && *v >= -limit && *v < limit) return static_cast<int64_t>(*v);
        Log::Error("Setting '{0}' holds {1}, which is out of the int64 range; the default {2} is used.", name, *v,
                   defaultValue);
        return defaultValue;
    }
    return defaultValue;
}

float SettingComponent::GetFloat(const std::string& name, float defaultValue) const
{
    // A float holds 24 significant bits, so a stored int of 16777217 comes back as 16777216.
    auto number = Number(name);
    return number ? static_cast<float>(*number) : defaultValue;
}

std::string SettingComponent::GetString(const std::string& name, std::string defaultValue) const
{
    auto found = m_Values.find(name);
    if (found == m_Values.end()) return defaultValue;
    if (auto v = std::get_if<std::string>(&found->second)) return *v;
    return defaultValue;
}

nlohmann::json SettingComponent::GetObject(const std::string& name, nlohmann::json defaultValue) const
{
    auto found = m_Values.find(name);
    if (found == m_Values.end()) return defaultValue;
    const std::string* text = std::get_if<std::string>(&found->second);
    if (text == nullptr) return defaultValue;
    // The last argument turns exceptions off, so bad text yields a discarded value to test for.
    // Any valid JSON is returned, an array or a number too, so callers that need an object should
    // check the kind.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded())
    {
        Log::Warning("Setting '{0}' is not a JSON object text.", name);
        return defaultValue;
    }
    return parsed;
}

bool SettingComponent::Save()
{
    // Without a file path the settings live in memory only, and saving counts as done.
    if (m_FilePath.empty()) return true;
    m_Dirty = true;
    // Within a frame the saves only mark the store: it is written once, at the frame's end.
    if (m_Coalescing) return true;
    return Flush();
}

void SettingComponent::Update(float, float)
{
    // The first update switches Save from immediate writing to marking. From then on Save returns
    // true before anything is written, and a failed write shows only in the log.
    m_Coalescing = true;
    if (m_Dirty) Flush();
}

void SettingComponent::Shutdown()
{
    if (m_Dirty) Flush();
    // No update is expected to follow, so later saves must write at once again.
    m_Coalescing = false;
}

SettingComponent::~SettingComponent()
{
    // Catches changes still marked when the component is destroyed without a Shutdown.
    if (m_Dirty) Flush();
}

bool SettingComponent::Flush()
{
    // Cleared before the write: after a failure the next attempt comes with the next Save.
    // m_Written keeps its old text in that case, so the attempt is not skipped as unchanged.
    m_Dirty = false;
    if (m_FilePath.empty()) return true;
    // An ordered document keeps the file stable between saves; the type of each
    // number is kept by its form: integers beyond 32 bits read back as int64.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [name, value] : m_Values)
    {
        // Visiting the variant writes each value in its own JSON kind. The key is captured through
        // an initializer because C++17 lambdas cannot capture a structured binding directly.
        std::visit([&document, &key = name](const auto& v) { document[key] = v; }, value);
    }
    // Floats are tagged so that 1.0 stays a float after a round trip.
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    file["version"] = 1;
    nlohmann::ordered_json floats = nlohmann::ordered_json::array();
    for (const auto& [name, value] : m_Values)
        if (std::holds_alternative<float>(value)) floats.push_back(name);
    file["values"] = std::move(document);
    file["floats"] = std::move(floats);
    std::string text;
    try
    {
        text = file.dump(1);
    }
    catch (const std::exception& ex)
    {
        // Text that is not UTF-8 cannot go into JSON as is; such characters are replaced.
        Log::Warning("Settings hold text that is not UTF-8 ({0}); it is saved with replacement characters.", ex.what());
        text = file.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    // The same text as the file holds: nothing to write (nor to wait for).
    std::error_code ec;
    // The existence test makes sure that a file deleted meanwhile is written again even though the
    // text is unchanged.
    if (text == m_Written && std::filesystem::exists(m_FilePath, ec)) return true;
    if (!FileUtility::WriteTextAtomic(m_FilePath, text))
    {
        Log::Error("Save settings to '{0}' failure.", m_FilePath.string());
        return false;
    }
    m_Written = std::move(text);
    return true;
}

// Returns false only for a broken file; no path and no file both count as success with empty
// settings.
bool SettingComponent::Load()
{
    m_Values.clear();
    m_Written.clear();
    if (m_FilePath.empty()) return true;
    std::error_code ec;
    if (!std::filesystem::exists(m_FilePath, ec)) return true; // first launch
    std::optional<std::string> text = FileUtility::ReadText(m_FilePath);
    // Unreadable text becomes a null value and bad JSON a discarded one. Neither is an object, so
    // both end in the broken-file branch below.
    nlohmann::json file = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const bool valid = file.is_object() && file.contains("values") && file["values"].is_object() &&
                       (!file.contains("floats") || file["floats"].is_array());
    if (!valid)
    {
        std::filesystem::path bad = m_FilePath;
        bad += ".bad";
        // The copy is made now because the next write replaces the broken file. The error code
        // overload keeps a failed copy from throwing.
        std::filesystem::copy_file(m_FilePath, bad, std::filesystem::copy_options::overwrite_existing, ec);
        Log::Error("Settings file '{0}' is broken; starting with empty settings (a copy is kept as '{1}').",
                   m_FilePath.string(), bad.string());
        return false;
    }
    // Used as a set of the names whose numbers must come back as float, even when they are written
    // in integer form.
    std::map<std::string, bool> isFloat;
    if (file.contains("floats"))
        for (const auto& name : file["floats"])
            if (name.is_string()) isFloat[name.get<std::string>()] = true;
    for (const auto& [name, value] : file["values"].items())
    {
        if (value.is_boolean())
            m_Values[name] = value.get<bool>();
        else if (value.is_number_integer() && !isFloat.count(name))
        {
            // The parser keeps non-negative integers as unsigned, so a value above the int64 range
            // is capped first: 9223372036854775808 becomes 9223372036854775807.
            const int64_t v = value.is_number_unsigned()
                                  ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX))
                                  : value.get<int64_t>();
            // The smallest fitting type is chosen: 2147483647 loads as int32, 2147483648 as int64.
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
                m_Values[name] = static_cast<int32_t>(v);
            else
                m_Values[name] = v;
        }
        else if (value.is_number())
        {
            // Takes numbers with a fraction or exponent and the integers listed under "floats".
            // The range test comes before the cast because converting a double such as 1e39 to
            // float is undefined.
            const double d = value.get<double>();
            if (std::fabs(d) <= std::numeric_limits<float>::max())
                m_Values[name] = static_cast<float>(d);
            else
                Log::Error("Setting '{0}' holds {1}, which is out of the float range; it is skipped.", name,
                           value.dump());
        }
        else if (value.is_string())
            m_Values[name] = value.get<std::string>();
        else
            Log::Warning("Setting '{0}' has an unknown value kind and is skipped.", name);
    }
    // The text is present here, since a missing one fails the validity check above. Keeping it
    // lets the first Flush leave the file alone if nothing has changed.
    m_Written = std::move(*text);
    return true;
}
} // namespace Platform
