/*
 * Builds a screen overlay of buttons and toggles text labels over the board's cells. The
 * constructor creates the overlay object and keeps its id; adding and finding buttons, labelling
 * cells and tearing down go through Root(), which turns that id back into an object or null, so
 * they do nothing once the overlay is gone. Positions are pixel offsets from the screen centre,
 * computed from the screen size at the moment of the call.
 */
#include "match/session/procedure/MatchDebugUI.h"

#include "frame/asset/AssetUtility.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <charconv>
#include <string>

namespace Orvik::Match
{
namespace
{
// Row stride of the cell index: "4_2" is column 4, row 2, so its index is 2 * 9 + 4 = 22.
constexpr int BoardColumns = 9;

// "column_row" of a cell object; false for any other name.
bool ParseCellName(std::string_view name, int& column, int& row)
{
    // Both halves must be non-empty and consumed to their last character, so "4_", "_2" and
    // "4_2_1" fail. The outputs may already be partly written when false is returned, so use them
    // only after true.
    const size_t bar = name.find('_');
    if (bar == std::string_view::npos || bar == 0 || bar + 1 >= name.size()) return false;
    const char* end = name.data() + name.size();
    auto a = std::from_chars(name.data(), name.data() + bar, column);
    auto b = std::from_chars(name.data() + bar + 1, end, row);
    return a.ec == std::errc() && a.ptr == name.data() + bar && b.ec == std::errc() && b.ptr == end;
}

Platform::Vector2 ScreenSize(const Platform::Engine& engine)
{
    const Platform::Vector2Int s = engine.ScreenSize();
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}
} // namespace

MatchDebugUI::MatchDebugUI(Platform::Engine& engine, MatchSceneType sceneType, Actions actions) : m_Engine(&engine)
{
    Platform::SceneObject* root = engine.CreateObject("DebugUI");
    auto* canvas = root->AddComponent<Platform::Canvas>();
    canvas->SetRenderMode(Platform::CanvasRenderMode::ScreenSpaceOverlay);
    // No scaler on this canvas: one canvas unit is one pixel.
    canvas->SetReferenceResolution(ScreenSize(engine));
    root->AddComponent<Platform::GraphicRaycaster>();
    // Must be set before the first AddButton, which finds its parent through Root() and returns
    // without a button when the id does not resolve.
    m_Root = root->Id();

    AddButton("Retry", 0.0f, std::move(actions.retry));
    // Offsets grow by 130: a 120 pixel button plus a 10 pixel gap. They are fixed per label, so a
    // replay, which has no "Reload", shows an empty slot at 130.
    if (sceneType == MatchSceneType::TestMatch) AddButton("Reload", 130.0f, std::move(actions.reload));
    if (sceneType == MatchSceneType::TestMatch || sceneType == MatchSceneType::Replay)
    {
        // The listener holds a raw this, so the button must not outlive the object; the destructor
        // destroys the overlay and the class cannot be copied.
        AddButton("Show Index", 260.0f, [this] { SetGridMark(GridMark::Index); });
        AddButton("Show XY", 390.0f, [this] { SetGridMark(GridMark::XY); });
    }
}

MatchDebugUI::~MatchDebugUI()
{
    if (Platform::SceneObject* root = Root()) m_Engine->Destroy(root);
}

Platform::SceneObject* MatchDebugUI::Root() const
{
    // The overlay goes with its engine; an engine that is gone or replaced holds nothing of ours.
    if (Platform::Engine::Current() != m_Engine) return nullptr;
    return m_Engine->Resolve(m_Root);
}

void MatchDebugUI::AddButton(std::string_view label, float offset, std::function<void()> action)
{
    Platform::SceneObject* root = Root();
    if (root == nullptr) return;
    const Platform::Vector2 screen = ScreenSize(*m_Engine);
    // A zero screen height gives 0 here instead of a division by zero.
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 0.0f;

    Platform::SceneObject* object = m_Engine->CreateObject(std::string(label), root);
    auto* rect = object->AddComponent<Platform::RectTransform>();
    rect->SetSizeDelta({120.0f, 80.0f});
    // aspect * screen.y is the screen width again. At 1920 x 1080 with offset 0 the centre lands
    // at (960 - 60, 540 - 40) = (900, 500), so the 120 x 80 button touches the top-right corner;
    // offset 130 moves it to x = 770.
    rect->SetAnchoredPosition({aspect * screen.y * 0.5f - 60.0f - offset, screen.y * 0.5f - 40.0f});
    auto* image = object->AddComponent<Platform::SpriteRenderer>();
    image->SetSprite(AssetUtility::GetSpriteAsset("Guide/GuideTile0001"));
    auto* button = object->AddComponent<Platform::Button>();
    Platform::ColorBlock colors;
    colors.normalColor = {0.0f, 0.0f, 0.0f, 0.4f};
    colors.highlightedColor = {0.0f, 0.0f, 0.0f, 0.6f};
    colors.pressedColor = {0.0f, 0.0f, 0.0f, 0.8f};
    colors.selectedColor = {0.0f, 0.0f, 0.0f, 0.4f};
    colors.disabledColor = Platform::Color::Clear();
    colors.colorMultiplier = 1.0f;
    colors.fadeDuration = 0.1f;
    button->SetTransition(Platform::ButtonTransition::ColorTint);
    button->SetColors(colors);
    // An empty action still leaves a visible button, just without a listener.
    if (action) button->AddListener(std::move(action));

    Platform::SceneObject* text = m_Engine->CreateObject("Text", object);
    text->AddComponent<Platform::RectTransform>()->Stretch();
    auto* caption = text->AddComponent<Platform::TextLabel>();
    caption->SetText(std::string(label));
    caption->SetColor(Platform::Color::White());
    caption->SetFontSize(32);
    caption->SetFont("Microsoft YaHei");
    caption->SetAlignment(Platform::TextAlignment::Center);
}

Platform::Button* MatchDebugUI::FindButton(std::string_view label) const
{
    Platform::SceneObject* root = Root();
    if (root == nullptr) return nullptr;
    // Matches the object name, which AddButton sets to the label, so renaming a label also changes
    // the key for this lookup.
    for (Platform::SceneObject* child : root->Children())
        if (child->Name() == label) return child->GetComponent<Platform::Button>();
    return nullptr;
}

void MatchDebugUI::SetGridMark(GridMark mark)
{
    Platform::SceneObject* root = Root();
    if (root == nullptr) return;
    // Existing labels are removed whatever the mark: pressing "Show XY" while indexes are shown
    // clears them, and a second press shows the names.
    if (Platform::SceneObject* pos = root->Find("Pos"))
    {
        m_Engine->Destroy(pos);
        return;
    }
    Platform::SceneObject* pos = m_Engine->CreateObject("Pos", root);
    pos->AddComponent<Platform::RectTransform>()->Stretch();
    Platform::SceneObject* board = m_Engine->Find("Game");
    const Platform::Camera* camera = Platform::Camera::Main(*m_Engine);
    if (board == nullptr) return;
    const Platform::Vector2 screen = ScreenSize(*m_Engine);
    for (Platform::SceneObject* child : board->Children())
    {
        int column = 0, row = 0;
        if (!ParseCellName(child->Name(), column, row)) continue;
        const int index = row * BoardColumns + column;
        // Without a main camera the labels are all placed at the screen centre.
        Platform::Vector3 at = camera ? camera->WorldToScreenPoint(child->Position())
                                      : Platform::Vector3{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
        Platform::SceneObject* label = m_Engine->CreateObject(std::to_string(index), pos);
        auto* rect = label->AddComponent<Platform::RectTransform>();
        rect->SetSizeDelta({80.0f, 50.0f});
        // Shifts the origin from the screen corner to its centre: at 1920 x 1080 the point (1000,
        // 600) becomes (40, 60).
        rect->SetAnchoredPosition({at.x - screen.x * 0.5f, at.y - screen.y * 0.5f});
        auto* image = label->AddComponent<Platform::SpriteRenderer>();
        image->SetColor({1.0f, 1.0f, 1.0f, 120.0f / 255.0f});

        Platform::SceneObject* text = m_Engine->CreateObject("Text", label);
        text->AddComponent<Platform::RectTransform>()->Stretch();
        auto* caption = text->AddComponent<Platform::TextLabel>();
        caption->SetFont("Arial.ttf");
        caption->SetAlignment(Platform::TextAlignment::Center);
        caption->SetColor(Platform::Color::Black());
        if (mark == GridMark::Index)
        {
            caption->SetText(std::to_string(index));
            caption->SetFontSize(50);
        }
        else
        {
            caption->SetText(child->Name());
            caption->SetFontSize(40);
        }
    }
}

} // namespace Orvik::Match
