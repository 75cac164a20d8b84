#pragma once
// The item tooltip: a box next to an item of another screen listing what it holds (icons
// with counts or durations) and an optional description line. It has no mask and closes on
// the next press outside the box, which also reaches the screen below.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/core/PresenterBase.h"

#include <string>
#include <vector>

namespace Platform
{
class RectTransform;
}

namespace Orvik
{
class SingleArrayItemInfoRef;
namespace GameMain::UGUI
{
class TipPanelItemPrefab;
class TipPanelUI;
} // namespace GameMain::UGUI

class PropsItem
{
public:
    PropsItem(int id, int count, int time) : Id(id), Count(count), Time(time) {}
    int Id = 0;
    int Count = 0;
    int Time = 0; // seconds; 0 is not timed
    // "Assets/GameMain/Sprites/Item/<Icon of the Item row>.png" unless a path was set.
    const std::string& IconPath();
    void SetIconPath(std::string path) { iconPath = std::move(path); }

private:
    std::string iconPath;
};

enum class Edge : int32_t
{
    None = 0,
    Left = 1,
    Right = 2,
};

struct PropsData
{
    std::vector<PropsItem> PropsItems;
    Platform::Vector3 Offset{0, 0, 0};
    Platform::Vector3 BottomOffset{0, 0, 0};
    Platform::Vector3 TargetPos{0, 0, 0};
    bool ShowAdd = false;
    int PinOffset = 0;
    std::string Content;
    float Width = 100.0f;
    float ItemSize = 1.0f;
    float ItemSpace = 0.0f;
    Platform::Vector3 centerPos{0, 0, 0};
    Edge edge = Edge::None;
    bool IsGrid = false;
    // Rows of the screen below that the box must leave in sight: the one it points at and the
    // player's own. The box moves above or below them, inside the screen.
    std::vector<Platform::SceneObjectId> KeepInSight;
    // Parts of the screen below that the box never covers (a header's title, subtitle and time);
    // where no place leaves every row in sight, the box stands as near its target as it can.
    std::vector<Platform::SceneObjectId> KeepClear;

    void AddProps(int id, int count, int time) { PropsItems.emplace_back(id, count, time); }
    void AddProps(PropsItem item) { PropsItems.push_back(std::move(item)); }
    void SetProps(std::vector<PropsItem> list) { PropsItems = std::move(list); }
};

class TipPanelUIPresenter final : public PresenterBase
{
public:
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType) override
    {
        PresenterBase::SetMaskType(Defines::UIMaskType::TransparentThrough);
    }
    void OnClose() override;

    // Builds and places the tip from its first cell.
    void ShowTips(Platform::SceneObject* firstCell);
    // The per-frame watcher: a press outside the box closes the tip.
    void Update();
    const std::vector<Platform::SceneObject*>& Cells() const { return m_Cells; }

    static constexpr float ScreenMargin = 10.0f; // canvas units kept free at each side
    static constexpr float PointerInset = 34.0f; // the box's corner and half the pointer's width

private:
    static constexpr float TargetGap = 30.0f; // from the box's edge to a target, the pointer between
    void KeepOnScreen(GameMain::UGUI::TipPanelUI& view, Platform::RectTransform& rect);
    void KeepRowsInSight(GameMain::UGUI::TipPanelUI& view, Platform::RectTransform& rect);
    struct Span // a rectangle in the tip's canvas units
    {
        float left, bottom, right, top;
    };
    static Span CanvasSpan(const GameMain::UGUI::TipPanelUI& view, const Platform::RectTransform& rect);
    void AimPointer(GameMain::UGUI::TipPanelUI& view, Platform::RectTransform& rect);

    PropsData _propsData;
    std::vector<Platform::SceneObject*> m_Cells; // live while the panel is open
    uint64_t m_Watcher = 0;
    float m_PointerY[2] = {0.0f, 0.0f}; // the bottom and top pointers' laid-out heights on their edges
};
} // namespace Orvik
