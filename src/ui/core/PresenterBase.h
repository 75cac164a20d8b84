#pragma once
// Base of the panel presenters: the screen's behaviour, its open data and its mask. The
// panel manager drives it: SetView, layer and mask type, Init (mask, OnShow), then OnClose.

#include "ui/core/UIConfig.h"
#include "ui/generated/UIName.h"

#include <any>
#include <memory>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class MaskBase;
class ViewBase;
class ViewHelp;

class PresenterBase
{
public:
    PresenterBase();
    PresenterBase(const PresenterBase&) = delete;
    PresenterBase& operator=(const PresenterBase&) = delete;
    virtual ~PresenterBase();

    virtual void SetView(ViewBase* view) { BaseView = view; }
    virtual void Init(const std::any& data);
    virtual void SetMaskType(Defines::UIMaskType type) { UIMaskType = type; }
    virtual void OnShow() {}
    virtual void OnReShow();
    virtual void ActiveFalse();
    virtual void MaskClick(Platform::SceneObject* clicked);
    virtual void Close();
    virtual void OnClose();

    void InitMask();
    Defines::UIMaskType GetMaskType() const { return UIMaskType; }
    void SetUILayer(UIConfig::UILayer layer) { UILayer = layer; }
    UIConfig::UILayer GetUILayer() const { return UILayer; }
    void SetFormShowMode(UIConfig::UIFormShowMode mode) { model = mode; }
    UIConfig::UIFormShowMode GetFromShowModel() const { return model; }
    MaskBase* GetMask() const { return Mask.get(); }
    ViewBase* GetView() const { return BaseView; }
    UIName GetName() const;
    // True for the panels that a click on the mask must not close.
    bool SpecialWindow() const;
    void SetToTop(int panelMaxLayer);
    // On a tall screen, moves the top edge of the view's "_Panel" below the safe-area inset.
    void AutoScreen();
    // Depth-first, pre-order: the first descendant of root with that name.
    static Platform::SceneObject* FindChildByName(Platform::SceneObject* root, const std::string& name);

    std::unique_ptr<ViewHelp> UIHelp;
    ViewBase* BaseView = nullptr; // the registry's shared view
    std::any userData;
    Defines::UIMaskType UIMaskType = Defines::UIMaskType::Translucence;
    UIConfig::UILayer UILayer = UIConfig::UILayer::None;
    UIConfig::UIFormShowMode model = UIConfig::UIFormShowMode::Normal;
    std::unique_ptr<MaskBase> Mask;
};
} // namespace Orvik
