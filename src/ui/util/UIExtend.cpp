/*
 * Small helpers for screens that accept null objects and texts, plus the loading of gradient
 * presets. SetTextGradient looks in the shared preset map first; on a miss it asks the loader, and
 * the callback stores the preset and applies it to the text. The loader and the map are static, so
 * they are shared by the whole program and a change affects later calls everywhere.
 */
#include "ui/util/UIExtend.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"

namespace Orvik
{
namespace
{
UIExtend::PresetLoader& Loader()
{
    static UIExtend::PresetLoader loader;
    return loader;
}

void DefaultLoad(const std::string& path, std::function<void(std::optional<TmpConfig>)> done)
{
    Platform::ResourceComponent* resources = Framework::HasResource();
    // The callback also runs on this path, and at once, so a caller is told of the failure before
    // this function returns.
    if (resources == nullptr) return done(std::nullopt);
    Platform::LoadAssetCallbacks callbacks;
    callbacks.success = [done, path](const std::string&, Platform::Asset* asset, float, Platform::UserData)
    {
        // An asset can arrive without a file behind it; that counts as a failed load.
        if (asset == nullptr || !asset->HasFile()) return done(std::nullopt);
        done(TmpConfig::FromJson(asset->Text(), path));
    };
    callbacks.failure = [done](const std::string&, Platform::LoadResourceStatus, const std::string&, Platform::UserData)
    { done(std::nullopt); };
    resources->LoadAsset(path, 50, std::move(callbacks));
}
} // namespace

UIExtend& UIExtend::Instance()
{
    static UIExtend instance;
    return instance;
}

void UIExtend::SetPresetLoader(PresetLoader loader)
{
    // Setting an empty loader brings DefaultLoad back, because SetTextGradient tests it before
    // each load.
    Loader() = std::move(loader);
}

std::map<std::string, TmpConfig>& UIExtend::sGradientFactory()
{
    static std::map<std::string, TmpConfig> presets;
    return presets;
}

void UIExtend::SetLayer(Platform::SceneObject* object, std::string_view layerName)
{
    const int layer = Platform::Layers::NameToLayer(layerName);
    // An unknown name leaves the object on its present layer.
    if (layer < 0)
    {
        Platform::Log::Warning("no layer named {}", layerName);
        return;
    }
    SetLayer(object, layer);
}

void UIExtend::SetLayer(Platform::SceneObject* object, int layer)
{
    if (object && layer >= 0 && layer < Platform::Layers::Count) object->SetLayerRecursively(layer);
}

void UIExtend::SetUIText(Platform::TextLabel* text, const std::string& key)
{
    if (text == nullptr) return;
    Platform::LocalizationComponent* l = Framework::HasLocalization();
    // Without localisation the raw key is shown.
    text->SetText(l ? l->GetString(key) : key);
}

void UIExtend::SetObjActive(Platform::SceneObject* object, bool active)
{
    if (object) object->SetActive(active);
}

void UIExtend::SetTextGradient(Platform::RichText* text, GradientType type)
{
    if (text == nullptr) return;
    // The spacing is set before the type is looked at, so it applies even when no preset follows.
    text->SetCharacterSpacing(2.25f);
    const char* key = type == GradientType::Title ? "TmpTitle" : type == GradientType::Gold ? "TmpGold" : nullptr;
    if (key == nullptr) return;
    auto& presets = sGradientFactory();
    // The lookup uses the type's key, while the callback stores under the preset's
    // _scriptAssetName. The two must be equal for a loaded preset to be found again.
    if (const auto it = presets.find(key); it != presets.end())
    {
        SetGradientValue(text, &it->second);
        return;
    }
    // The load may finish much later, so the callback carries the id and not the text pointer. A
    // text without an object gets no gradient, but its preset is still stored.
    const Platform::SceneObjectId id = text->Object() ? text->Object()->Id() : Platform::SceneObjectId{};
    Platform::Engine* engine = text->Object() ? &text->GetEngine() : nullptr;
    const std::string path = AssetUtility::GetSriptsObjAsset(key);
    auto done = [engine, id](std::optional<TmpConfig> preset)
    {
        if (!preset) return;
        auto& cache = sGradientFactory();
        // An earlier load of the same key wins; both texts get the kept one.
        const auto [it, added] = cache.emplace(preset->_scriptAssetName, *preset);
        Platform::SceneObject* o = engine ? engine->Resolve(id) : nullptr;
        // The component may be gone from the object by now; SetGradientValue ignores a null text.
        // The address of the map entry stays valid when further presets are added.
        if (o) SetGradientValue(o->GetComponent<Platform::RichText>(), &it->second);
    };
    if (Loader())
        Loader()(path, std::move(done));
    else
        DefaultLoad(path, std::move(done));
}

void UIExtend::SetGradientValue(Platform::RichText* text, const TmpConfig* preset)
{
    if (text == nullptr || preset == nullptr) return;
    text->SetEnableVertexGradient(true);
    Platform::VertexGradient g;
    const Platform::Color white = Platform::Color::White();
    // Corners run top left, top right, bottom left, bottom right. HorizontalGradient takes only
    // the preset's top colours and VerticalGradient only the bottom ones, with white elsewhere;
    // Single ignores the preset's corner colours.
    switch (preset->colorMode)
    {
    case ColorMode::Single:
        g = {white, white, white, white};
        break;
    case ColorMode::HorizontalGradient:
        g = {preset->topLeft, preset->topRight, white, white};
        break;
    case ColorMode::VerticalGradient:
        g = {white, white, preset->bottomLeft, preset->bottomRight};
        break;
    case ColorMode::FourCornersGradient:
        g = {preset->topLeft, preset->topRight, preset->bottomLeft, preset->bottomRight};
        break;
    }
    text->SetColorGradient(g);
}

} // namespace Orvik
