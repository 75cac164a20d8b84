#pragma once
// Small shared widgets: the item cell with its lift-and-fade animation, the turning clock,
// the empty panel kept open under the scene-loading curtain and an icon/slider path pair.

#include "platform/engine/Component.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/core/PresenterBase.h"
#include "ui/generated/UIBinders.h"

#include <memory>
#include <string>

namespace Orvik
{
class SingleArrayItemInfoRef;
class ViewHelp;

class ItemCommon final : public GameMain::UGUI::ItemCommonPrefab
{
public:
    ItemCommon();
    ~ItemCommon() override;

    void InitItem(const SingleArrayItemInfoRef& infoRef, bool isOutLine);
    // "itemId,count"; fewer parts, or parts that are not whole numbers, show nothing.
    void InitItem(const std::string& reward, bool isOutLine);
    void InitItem(int itemId, int count, int time, bool isOutLine);
    // Lifts the cell over the target, fades it and destroys it.
    void PlayUpAnim(Platform::SceneObject* target);
    // The collect effect under parent (at index unless -1) at `size` percent of its own size;
    // none when its template is not cached.
    Platform::SceneObject* Create(int size, Platform::SceneObject* parent, int index);
    static constexpr int LiftBurstSize = 20; // round the lifted cell

    std::unique_ptr<ViewHelp> UIHelp;

    // The sprite of an item: "Assets/GameMain/Sprites/Item/<Icon>.png"; empty (with a warning)
    // for an item without a row.
    static std::string ItemImageUrl(int itemId);
};

class ClockAni final : public GameMain::UGUI::ClockPrefab
{
public:
    void Init() override
    {
        ClockPrefab::Init();
        isStart = true;
    }
    bool isStart = false;
    uint64_t tweenerCore = 0;

protected:
    void Start() override;
    void OnDestroy() override;
};

// A pointer that turns for as long as its object lives; set on the asset, not a template.
class ClockAni2 final : public Platform::Clonable<ClockAni2>
{
public:
    Platform::SceneObjectId Pointer;

protected:
    void Start() override;
};

class SceneLoadingMaskPresenter final : public PresenterBase
{
public:
    void SetMaskType(Defines::UIMaskType) override
    {
        PresenterBase::SetMaskType(Defines::UIMaskType::TransparentThrough);
    }
};

struct IconSliderPath
{
    IconSliderPath(std::string iconPath, std::string sliderPath)
        : IconPath(std::move(iconPath)), SliderPath(std::move(sliderPath))
    {
    }
    std::string IconPath;
    std::string SliderPath;
};
} // namespace Orvik
