#pragma once
// The developer scene's row of debug buttons: a screen-space overlay "DebugUI" whose
// buttons run from the top-right corner to the left ("Retry", then "Reload" for test
// levels, "Show Index" and "Show XY" for test levels and replays). The two "Show" buttons
// toggle labels over the board's cells ("DebugUI/Pos"). The overlay is destroyed with this
// object (or with its scene, whichever comes first).

#include "match/session/LevelHelperBridge.h"
#include "platform/engine/SceneObjectId.h"

#include <functional>
#include <string_view>

namespace Platform
{
class Button;
class Engine;
class SceneObject;
} // namespace Platform

namespace Orvik::Match
{

class MatchDebugUI
{
public:
    struct Actions
    {
        std::function<void()> retry;
        std::function<void()> reload;
    };
    enum class GridMark
    {
        Index, // the cell index, row × 9 + column
        XY,    // the cell object's own name, column_row
    };

    MatchDebugUI(Platform::Engine& engine, MatchSceneType sceneType, Actions actions);
    ~MatchDebugUI();
    MatchDebugUI(const MatchDebugUI&) = delete;
    MatchDebugUI& operator=(const MatchDebugUI&) = delete;

    // The button with this label, or null (not shown for the scene type, or gone).
    Platform::Button* FindButton(std::string_view label) const;
    // Labels off when "DebugUI/Pos" exists, otherwise one label per cell of "Game".
    void SetGridMark(GridMark mark);

private:
    Platform::SceneObject* Root() const;
    void AddButton(std::string_view label, float offset, std::function<void()> action);

    Platform::Engine* m_Engine;
    Platform::SceneObjectId m_Root;
};

} // namespace Orvik::Match
