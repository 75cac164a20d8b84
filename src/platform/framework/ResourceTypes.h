#pragma once
// Types of the resource component: modes, load status, loaded assets, load callbacks.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
// Identity token handed back with a callback or event; the framework never reads it.
using UserData = const void*;

enum class ResourceMode : int32_t
{
    Unspecified = 0,
    Package = 1,
    Updatable = 2,
    UpdatableWhilePlaying = 3,
};

enum class LoadResourceStatus : int32_t
{
    Success = 0,
    NotExist = 1,
    NotReady = 2,
    DependencyError = 3,
    TypeError = 4,
    AssetError = 5,
};
const char* LoadResourceStatusName(LoadResourceStatus status);

enum class HasAssetResult : int32_t
{
    NotExist = 0,
    NotReady = 1,
    AssetOnDisk = 2,
};

enum class CheckVersionListResult : int32_t
{
    Updated = 0,
    NeedUpdate = 1,
};

// How a load reads its asset. Text reads the file's bytes (text assets, JSON, tables,
// dictionaries, level files) and fails when the file is missing. Object resolves the path
// only (sprites, templates, audio, scenes): a missing file still loads, and is drawn or
// played as a placeholder by the engine.
enum class AssetKind : int32_t
{
    Auto = 0,
    Text = 1,
    Object = 2,
};

// A loaded asset. The resource component owns it until the last UnloadAsset of its name.
class Asset
{
public:
    Asset(std::string name, AssetKind kind, std::filesystem::path resolvedPath, std::vector<uint8_t> bytes)
        : m_Name(std::move(name)), m_Kind(kind), m_ResolvedPath(std::move(resolvedPath)), m_Bytes(std::move(bytes))
    {
    }
    const std::string& Name() const { return m_Name; }
    AssetKind Kind() const { return m_Kind; }
    bool IsTextAsset() const { return m_Kind == AssetKind::Text; }
    // The file found under the content roots; empty when the asset is missing (placeholder).
    const std::filesystem::path& ResolvedPath() const { return m_ResolvedPath; }
    bool HasFile() const { return !m_ResolvedPath.empty(); }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    // The bytes as text, a UTF-8 byte-order mark skipped.
    std::string_view Text() const;

private:
    std::string m_Name;
    AssetKind m_Kind;
    std::filesystem::path m_ResolvedPath;
    std::vector<uint8_t> m_Bytes;
};

struct LoadAssetCallbacks
{
    // Asset name, the asset (owned by the resource component), seconds the load took, user data.
    std::function<void(const std::string& assetName, Asset* asset, float duration, UserData userData)> success;
    std::function<void(const std::string& assetName, LoadResourceStatus status, const std::string& errorMessage,
                       UserData userData)>
        failure;
};

struct UpdateVersionListCallbacks
{
    std::function<void(const std::string& downloadPath, const std::string& downloadUri)> success;
    std::function<void(const std::string& downloadUri, const std::string& errorMessage)> failure;
};
} // namespace Platform
