#pragma once
// Base of the generated view classes, one per panel. A view binds the named children of a
// panel's instance; the registry keeps one view per panel for the process, so every opening
// rebinds the same view and its state lives in the presenter.

#include "ui/generated/UIName.h"

#include <memory>
#include <string>

namespace Platform
{
class RectTransform;
class SceneObject;
} // namespace Platform

namespace Orvik
{
class PresenterBase;

class ViewBase
{
public:
    ViewBase() = default;
    ViewBase(const ViewBase&) = delete;
    ViewBase& operator=(const ViewBase&) = delete;
    virtual ~ViewBase() = default;

    virtual UIName GetEnum() const { return UIName::None; }
    virtual std::string GetFullPath() const { return {}; }
    // Builds the presenter and binds the fields to the children of root.
    virtual std::unique_ptr<PresenterBase> CreateInstance(Platform::SceneObject* root);
    virtual void OnReShow();
    virtual void ActiveFalse();
    virtual void OnClose();

    Platform::SceneObject* GetObject() const { return UIObj; }

    Platform::SceneObject* UIObj = nullptr;
    Platform::RectTransform* Panel = nullptr; // the child "_Panel", when the panel has one
};
} // namespace Orvik
