#pragma once
// A tab bar whose tabs show pages made on first selection from reusable templates (through
// the template loader seam) and then only hidden and shown. Each tab may move the tab
// buttons to a layout of its own (TogglePosMove) and may be locked: a locked tab whose page
// was never made reports its index with no page and leaves the page shown before.

#include "platform/core/Lifetime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"

#include <functional>
#include <vector>

namespace Platform
{
class Toggle;
class ToggleGroup;
} // namespace Platform

namespace Orvik
{

struct TogglePosMove
{
    std::vector<Platform::Vector3> contents; // one tab-button position per tab
};

class ToggleGroupEx : public Platform::Clonable<ToggleGroupEx>
{
public:
    // (tab index, page or null, the tab's toggle, whether the page was just made)
    using CallBack = std::function<void(int, Platform::SceneObject*, Platform::Toggle*, bool)>;

    ToggleGroupEx() = default;
    ToggleGroupEx(const ToggleGroupEx& other)
        : Clonable(other), TogglePosMoveList(other.TogglePosMoveList), SelectionObjList(other.SelectionObjList),
          _lockState(other._lockState)
    {
    }

    std::vector<TogglePosMove> TogglePosMoveList;
    std::vector<int32_t> SelectionObjList; // page template of each tab
    std::vector<bool> _lockState;

    void InitData(std::vector<TogglePosMove> positions, std::vector<int32_t> templates, std::vector<bool> locks);
    void Init();
    void Init(CallBack callBack) { m_CallBack = std::move(callBack); }
    void ChangeToggleState(int index);
    void SetSelect(int index);
    int GetTogglesCount() const { return static_cast<int>(Toggles.size()); }
    void ChangePos(int index);
    void HideAll();
    // Releases every page made (destroys it; the screen's close releases the rest).
    void Release();
    Platform::SceneObject* Page(int index) const;

private:
    void ToggleChange(int index, bool on);
    Platform::Toggle* TabToggle(int index) const;

    std::vector<Platform::SceneObjectId> Toggles; // the tab objects, in order
    Platform::ToggleGroup* toggleGroup = nullptr; // on this object or below
    CallBack m_CallBack;
    std::vector<Platform::SceneObjectId> _objList;
    std::vector<bool> m_Loading;
    Platform::SceneObjectId parent;
    Platform::Lifetime m_Lifetime;
};

} // namespace Orvik
