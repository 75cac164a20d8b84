#pragma once
// Scene-tree, file and mouse-picking helpers. Nothing in the game starts them.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Orvik
{
class GameTools
{
public:
    static constexpr const char* PATH_SPLIT_CHAR = "\\";

    // Instance id of each object (the root, then children in index order, depth first) to
    // its component T; objects without one are skipped.
    template <class T>
    static std::map<uint64_t, T*>& FindTransforms(Platform::SceneObject* root, std::map<uint64_t, T*>& map)
    {
        if (root == nullptr) return map;
        if (T* t = root->GetComponent<T>()) map[root->Id().Value()] = t;
        for (int i = 0; i < root->ChildCount(); ++i)
            FindTransforms<T>(root->Child(i), map);
        return map;
    }
    // The last object named so in that order (the root included), or null.
    static Platform::SceneObject* FindByName(Platform::SceneObject* root, const std::string& name);
    static bool VPos2Distance(Platform::Vector2 a, Platform::Vector2 b, float max);
    // Full paths of every file with that exact extension (dot included): the folder's own
    // files, then each subfolder in turn. Appends to `list`.
    static std::vector<std::string>& FindExtensionFile(const std::filesystem::path& folder,
                                                       const std::string& extension, std::vector<std::string>& list);
    static void CopyFiles(const std::filesystem::path& source, const std::filesystem::path& target,
                          const std::string& excludedExtension, bool overwrite, bool withSubfolders);

    // Mouse picking through the main camera against the box colliders; none, the zero
    // vector or an empty list when there is no main camera or nothing is hit.
    static Platform::SceneObject* GetMouseObj();
    static Platform::SceneObject* GetMouseLayerObj(int layer);
    static Platform::Vector3 GetMouseRayPos();
    static std::vector<Platform::SceneObject*> GetMouseObjs();
    static std::vector<Platform::Vector3> GetMouseRayPoss();
};
} // namespace Orvik
