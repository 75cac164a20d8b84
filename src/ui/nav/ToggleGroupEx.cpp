/*
 * Runs a row of tabs whose pages are loaded the first time they are needed and then kept. InitData
 * stores the settings and calls Init, which collects the tabs, hooks up their listeners and
 * switches on the first. From then on a tab being switched on leads to ToggleChange, which
 * arranges the tabs, hides the loaded pages and shows or loads the wanted one. Tabs, pages,
 * loading flags, templates, locks and position sets are separate lists joined by the tab's index.
 */
#include "ui/nav/ToggleGroupEx.h"

#include "frame/util/AllScreenUtil.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Toggle.h"
#include "ui/list/UILoopScrollView.h"

namespace Orvik
{
using Platform::SceneObject;
using Platform::Toggle;

void ToggleGroupEx::InitData(std::vector<TogglePosMove> positions, std::vector<int32_t> templates,
                             std::vector<bool> locks)
{
    // The settings go in before Init, because switching on the first tab there may already read
    // all three.
    TogglePosMoveList = std::move(positions);
    SelectionObjList = std::move(templates);
    _lockState = std::move(locks);
    Init();
}

Toggle* ToggleGroupEx::TabToggle(int index) const
{
    if (index < 0 || index >= static_cast<int>(Toggles.size())) return nullptr;
    SceneObject* tab = GetEngine().Resolve(Toggles[static_cast<size_t>(index)]);
    return tab ? tab->GetComponent<Toggle>() : nullptr;
}

// Null means the tab has no page at present; ToggleChange takes that as the cue to load one or to
// report a lock.
SceneObject* ToggleGroupEx::Page(int index) const
{
    if (index < 0 || index >= static_cast<int>(_objList.size())) return nullptr;
    return GetEngine().Resolve(_objList[static_cast<size_t>(index)]);
}

void ToggleGroupEx::Init()
{
    if (!Object()) return;
    SceneObject* panelContent = Object()->Parent() ? Object()->Parent()->Find("PanelContent") : nullptr;
    // Without a PanelContent beside this object the id stays empty, and a loaded page is then not
    // moved to another parent.
    parent = panelContent ? panelContent->Id() : Platform::SceneObjectId{};
    toggleGroup = Object()->GetComponentInChildren<Platform::ToggleGroup>(true);
    if (toggleGroup == nullptr)
    {
        Platform::Log::Error("ToggleGroupEx on {}: no toggle group", Object()->Name());
        return;
    }
    Toggles.clear();
    for (SceneObject* child : toggleGroup->Object()->Children())
    {
        Toggle* toggle = child->GetComponent<Toggle>();
        if (toggle == nullptr) continue;
        // Counts toggles, not children: in toggle, label, toggle the last one gets index 1,
        // matching its place in Toggles.
        const int index = static_cast<int>(Toggles.size());
        toggle->SetGroup(toggleGroup);
        // The listener may outlive this component, so it checks the lifetime token before it
        // touches any member.
        toggle->AddListener(
            [this, index, alive = m_Lifetime.Token()](bool on)
            {
                if (!alive.expired()) ToggleChange(index, on);
            });
        Toggles.push_back(child->Id());
    }
    // Sized before the first tab is switched on, since ToggleChange indexes m_Loading without a
    // check of its own.
    _objList.assign(Toggles.size(), {});
    m_Loading.assign(Toggles.size(), false);
    if (Toggles.empty())
    {
        Platform::Log::Error("ToggleGroupEx on {}: no tabs", Object()->Name());
        return;
    }
    if (Toggle* first = TabToggle(0)) first->SetIsOn(true);
}

void ToggleGroupEx::ToggleChange(int index, bool on)
{
    // Changing tabs also notifies the one switched off; only the one switched on has work to do.
    if (!on) return;
    for (int i = 0; i < static_cast<int>(Toggles.size()); ++i)
    {
        Toggle* toggle = TabToggle(i);
        if (toggle == nullptr) continue;
        toggle->SetInteractable(true);
        if (!toggle->IsOn()) continue;
        // The selected tab cannot be pressed again; the pass that follows the next selection frees
        // it.
        toggle->SetInteractable(false);
        ChangePos(i);
        // A lock list shorter than the tabs leaves the rest unlocked. A lock matters only while
        // the tab has no page: the callback gets a null page, nothing is loaded, and the return
        // before HideAll leaves the current page in view.
        const bool locked = i < static_cast<int>(_lockState.size()) && _lockState[static_cast<size_t>(i)];
        if (Page(i) == nullptr && locked)
        {
            if (m_CallBack) m_CallBack(i, nullptr, toggle, false);
            return;
        }
    }
    HideAll();
    Toggle* toggle = TabToggle(index);
    ChangePos(index);
    if (SceneObject* page = Page(index))
    {
        page->SetActive(true);
        if (m_CallBack) m_CallBack(index, page, toggle, false);
        return;
    }
    // A tab without a template has nothing to load, and a request already under way is not doubled
    // when the tab is picked again.
    if (index >= static_cast<int>(SelectionObjList.size()) || m_Loading[static_cast<size_t>(index)]) return;
    const LoopTemplateLoader& loader = UILoopScrollView::TemplateLoader();
    if (!loader)
    {
        Platform::Log::Error("ToggleGroupEx: no template loader for tab {}", index);
        return;
    }
    // Set before the call, because a loader that answers at once clears the flag inside it; set
    // afterwards, it would stay on and block later loads.
    m_Loading[static_cast<size_t>(index)] = true;
    loader(SelectionObjList[static_cast<size_t>(index)],
           [this, index, alive = m_Lifetime.Token()](SceneObject* page)
           {
               if (alive.expired()) return;
               // Cleared before the null check, so a failed load can be tried again at the next
               // selection.
               m_Loading[static_cast<size_t>(index)] = false;
               if (page == nullptr) return;
               _objList[static_cast<size_t>(index)] = page->Id();
               if (SceneObject* container = GetEngine().Resolve(parent)) page->SetParent(container, false);
               if (auto* rect = page->GetComponent<Platform::RectTransform>())
               {
                   float height = AllScreenUtil::GetUIHeight();
                   if (AllScreenUtil::NeedAllScreen()) height -= AllScreenUtil::GetNewUIOffset();
                   rect->SetSizeDelta({640.0f, height});
                   rect->SetAnchoredPosition({0, 0});
               }
               page->SetLocalScale(Platform::Vector3::One());
               page->SetLocalRotation(Platform::Quaternion::Identity());
               // The last argument is true only here, for a page just made; a page shown again
               // passes false, so the callback can tell first set-up from a return.
               if (m_CallBack) m_CallBack(index, page, TabToggle(index), true);
           });
}

// Switching all tabs off silently first makes the final switch a real change, so ToggleChange runs
// even for the tab that was already on. SetSelect skips that step.
void ToggleGroupEx::ChangeToggleState(int index)
{
    for (int i = 0; i < static_cast<int>(Toggles.size()); ++i)
        if (Toggle* t = TabToggle(i)) t->SetIsOnWithoutNotify(false);
    if (Toggle* t = TabToggle(index)) t->SetIsOn(true);
}

void ToggleGroupEx::SetSelect(int index)
{
    if (Toggle* t = TabToggle(index)) t->SetIsOn(true);
}

// Each tab has its own set of positions for the whole row: selecting tab 2 takes set 2, whose
// first entry places tab 0. Without a set the tabs stay where they are, and surplus entries or
// tabs are ignored.
void ToggleGroupEx::ChangePos(int index)
{
    if (index < 0 || index >= static_cast<int>(TogglePosMoveList.size())) return;
    const auto& positions = TogglePosMoveList[static_cast<size_t>(index)].contents;
    for (size_t i = 0; i < positions.size() && i < Toggles.size(); ++i)
        if (SceneObject* tab = GetEngine().Resolve(Toggles[i]))
            if (auto* rect = tab->GetComponent<Platform::RectTransform>())
                rect->SetAnchoredPosition({positions[i].x, positions[i].y});
}

void ToggleGroupEx::HideAll()
{
    for (size_t i = 0; i < _objList.size(); ++i)
        if (SceneObject* page = Page(static_cast<int>(i))) page->SetActive(false);
}

void ToggleGroupEx::Release()
{
    for (size_t i = 0; i < _objList.size(); ++i)
        if (SceneObject* page = Page(static_cast<int>(i))) GetEngine().Destroy(page);
    // The ids are emptied but the length stays, so the tab indexes remain valid and a later
    // selection loads its page anew.
    _objList.assign(_objList.size(), {});
}

} // namespace Orvik
