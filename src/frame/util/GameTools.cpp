/*
 * Offers scene lookup by name, a distance test, file listing and copying, and picking under the
 * mouse. The file functions read folders through SortedEntries and recurse into subfolders after
 * handling a folder's own files. The picking functions build a ray with MouseRay and give an empty
 * result when there is no engine, main camera or hit. No state is kept between calls.
 */
#include "frame/util/GameTools.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace Orvik
{
namespace
{
// Visits an object before its children and overwrites last at each match, so the final match in
// that order remains. A root "A" with a child "A" yields the child.
void Collect(Platform::SceneObject* object, const std::string& name, Platform::SceneObject*& last)
{
    if (object->Name() == name) last = object;
    for (Platform::SceneObject* child : object->Children())
        Collect(child, name, last);
}

std::vector<std::filesystem::directory_entry> SortedEntries(const std::filesystem::path& folder, std::error_code& ec)
{
    std::vector<std::filesystem::directory_entry> entries;
    // The error_code forms report a failure through ec instead of throwing, and the loop ends at
    // the first one. The entries may then be incomplete, so callers must check ec before using
    // them.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    // The order of directory iteration is unspecified; sorting by path makes listings and copies
    // repeatable.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    return entries;
}
} // namespace

Platform::SceneObject* GameTools::FindByName(Platform::SceneObject* root, const std::string& name)
{
    Platform::SceneObject* last = nullptr;
    if (root != nullptr) Collect(root, name, last);
    return last;
}

bool GameTools::VPos2Distance(Platform::Vector2 a, Platform::Vector2 b, float max)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    // The limit is inclusive: (0, 0) and (3, 4) with max 5 give true. A negative max gives false
    // for any two points.
    return std::sqrt(dx * dx + dy * dy) <= max;
}

// Appends to the caller's list without clearing it and returns that same list, so results of
// several folders can be gathered in one.
std::vector<std::string>& GameTools::FindExtensionFile(const std::filesystem::path& folder,
                                                       const std::string& extension, std::vector<std::string>& list)
{
    std::error_code ec;
    const auto entries = SortedEntries(folder, ec);
    if (ec)
    {
        Platform::Log::Warning("FindExtensionFile: can not read {0}: {1}", folder.string(), ec.message());
        return list;
    }
    // The extension is compared with its dot and with case: ".png" matches "a.png" but neither
    // "png" nor ".PNG" would.
    for (const auto& e : entries)
        if (e.is_regular_file(ec) && e.path().extension().string() == extension) list.push_back(e.path().string());
    // A second pass puts the folder's own files before those of its subfolders: z.txt comes ahead
    // of a/b.txt.
    for (const auto& e : entries)
        if (e.is_directory(ec)) FindExtensionFile(e.path(), extension, list);
    return list;
}

void GameTools::CopyFiles(const std::filesystem::path& source, const std::filesystem::path& target,
                          const std::string& excludedExtension, bool overwrite, bool withSubfolders)
{
    std::error_code ec;
    // Runs before the source is read, so an empty source folder still produces its target folder.
    std::filesystem::create_directories(target, ec);
    const auto entries = SortedEntries(source, ec);
    if (ec)
    {
        Platform::Log::Warning("CopyFiles: can not read {0}: {1}", source.string(), ec.message());
        return;
    }
    for (const auto& e : entries)
    {
        std::error_code fileEc;
        // The excluded extension needs its dot too. An empty one skips the files that have no
        // extension.
        if (!e.is_regular_file(fileEc) || e.path().extension().string() == excludedExtension) continue;
        // The name after the last separator (either kind) of the source path.
        const std::filesystem::path to = target / e.path().filename();
        const bool exists = std::filesystem::exists(to, fileEc);
        // Keeps a file that is already there; without this check copy_file would report it as an
        // error under copy_options::none.
        if (exists && !overwrite) continue;
        const auto options =
            overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
        // A false result without an error code is not a failure, so both are tested. A failed file
        // is logged and the loop goes on with the next.
        if (!std::filesystem::copy_file(e.path(), to, options, fileEc) && fileEc)
            Platform::Log::Warning("CopyFiles: {0} -> {1}: {2}", e.path().string(), to.string(), fileEc.message());
    }
    if (!withSubfolders) return;
    for (const auto& e : entries)
    {
        std::error_code dirEc;
        // The exclusion is not applied to folder names, so a folder called "x.meta" is entered
        // even when ".meta" is excluded.
        if (e.is_directory(dirEc))
            CopyFiles(e.path(), target / e.path().filename(), excludedExtension, overwrite, true);
    }
}

namespace
{
// Also hands back the engine, because the ray casts need it. When a ray is returned, engine is not
// null; when none is, engine may still be set.
std::optional<Platform::Ray> MouseRay(Platform::Engine*& engine)
{
    engine = Platform::Engine::Current();
    if (engine == nullptr) return std::nullopt;
    const Platform::Camera* camera = Platform::Camera::Main(*engine);
    if (camera == nullptr) return std::nullopt;
    const Platform::Vector2 mouse = engine->GetInput().MousePosition();
    return Platform::Physics::ScreenPointToRay(*camera, {mouse.x, mouse.y, 0.0f});
}
constexpr float Unlimited = std::numeric_limits<float>::max();
// The functions that collect every hit use this shorter length, so an object 150 units away can be
// found by GetMouseObj and yet be absent from GetMouseObjs.
constexpr float AllHitsLength = 100.0f;
} // namespace

Platform::SceneObject* GameTools::GetMouseObj()
{
    Platform::Engine* engine = nullptr;
    const auto ray = MouseRay(engine);
    if (!ray) return nullptr;
    const auto hit = Platform::Physics::Raycast(*engine, *ray, Unlimited);
    return hit ? hit->object : nullptr;
}

Platform::SceneObject* GameTools::GetMouseLayerObj(int layer)
{
    Platform::SceneObject* o = GetMouseObj();
    // The layer is tested after the pick, not during the cast: a hit on another layer gives null
    // even if an object of the wanted layer also lies on the ray.
    return o != nullptr && o->Layer() == layer ? o : nullptr;
}

Platform::Vector3 GameTools::GetMouseRayPos()
{
    Platform::Engine* engine = nullptr;
    const auto ray = MouseRay(engine);
    if (!ray) return {};
    const auto hit = Platform::Physics::Raycast(*engine, *ray, Unlimited);
    // A miss returns a default Vector3, not an error; use GetMouseObj to learn whether something
    // was hit.
    return hit ? hit->point : Platform::Vector3{};
}

std::vector<Platform::SceneObject*> GameTools::GetMouseObjs()
{
    std::vector<Platform::SceneObject*> objects;
    Platform::Engine* engine = nullptr;
    const auto ray = MouseRay(engine);
    if (!ray) return objects;
    for (const auto& hit : Platform::Physics::RaycastAll(*engine, *ray, AllHitsLength))
        objects.push_back(hit.object);
    return objects;
}

std::vector<Platform::Vector3> GameTools::GetMouseRayPoss()
{
    std::vector<Platform::Vector3> points;
    Platform::Engine* engine = nullptr;
    const auto ray = MouseRay(engine);
    if (!ray) return points;
    // The same cast as in GetMouseObjs, in the order RaycastAll returns, so with an unchanged
    // mouse, camera and scene the two lists correspond by index.
    for (const auto& hit : Platform::Physics::RaycastAll(*engine, *ray, AllHitsLength))
        points.push_back(hit.point);
    return points;
}
} // namespace Orvik
