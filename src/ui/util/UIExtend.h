#pragma once
// Layers, localised texts and title gradients of the screens. Gradient presets ("TmpTitle",
// "TmpGold") are loaded once from "Assets/GameMain/ScriptsObj/{0}.asset" and kept by key.

#include "ui/text/TmpConfig.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{
class RichText;
class SceneObject;
class TextLabel;
} // namespace Platform

namespace Orvik
{

enum class GradientType : int32_t
{
    Title = 0,
    Gold = 1,
};

class UIExtend
{
public:
    static UIExtend& Instance();

    // Loads a preset asset by path; the callback gets none when it failed. The default reads it
    // through the framework's resources with priority 50.
    using PresetLoader = std::function<void(const std::string& path, std::function<void(std::optional<TmpConfig>)>)>;
    static void SetPresetLoader(PresetLoader loader);

    void SetLayer(Platform::SceneObject* object, std::string_view layerName);
    void SetLayer(Platform::SceneObject* object, int layer);
    void SetUIText(Platform::TextLabel* text, const std::string& key);
    void SetObjActive(Platform::SceneObject* object, bool active);
    // Character spacing 2.25, then the type's preset (loaded once; a failed load leaves the
    // text as it is). The text is named by id, so one that dies while its preset loads is skipped.
    void SetTextGradient(Platform::RichText* text, GradientType type);
    static void SetGradientValue(Platform::RichText* text, const TmpConfig* preset);

    // Preset key to preset.
    static std::map<std::string, TmpConfig>& sGradientFactory();

private:
    UIExtend() = default;
};

} // namespace Orvik
