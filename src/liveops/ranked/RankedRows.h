#pragma once
// What the league's and the leaderboard's ranking panels share about their rows: the
// recycling list on the panel's scroll node, the bar that slides in from the right, and when
// the player's own row is pinned over the list's lower edge.

#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"
#include "ui/generated/UguiIPrefabName.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class RectTransform;
class SceneObject;
} // namespace Platform

namespace Orvik
{
class UILoopScrollView;
}

namespace Orvik::Ranked
{
// The vertical one-column recycling list on `scroll`, made once (later calls hand back the
// same list); its cells are copies of `prefab`, each given its binder `binder` once.
// `hasBinder` tells a cell that already carries it (copies of the template do).
UILoopScrollView* RankingList(Platform::RectTransform* scroll, Platform::RectTransform* content, UguiIPrefabName prefab,
                              const char* binder, std::function<bool(Platform::SceneObject&)> hasBinder);

// Whether the pinned own row is to show for the 0-based list index `index`: while the list's
// lower edge stands above that row. Nothing (leave the row as it is) while the content is
// pulled down past its top.
std::optional<bool> PinnedRowWanted(const UILoopScrollView& list, int index);

// The row bar slides in from the right: it is put at anchored x = its width + 20 at once and
// moves to world x 0 in `duration` (linear) after `delay`. An invalid tween without a bar.
Platform::Tween SlideIn(Platform::SceneObject* bar, float duration, float delay = 0.0f);

// Draws everything under `root` (hidden parts included) at least at sorting order `order`:
// the pinned row, tips and the reward box stand over list cells made after them.
void DrawAbove(Platform::SceneObject* root, int order = 1);

// The rect's lower edge as its offset from the anchors' lower edge.
float OffsetMinY(const Platform::RectTransform& rect);
// Puts the lower edge `lift` above where it was laid out, the upper edge staying (the first
// call records the laid-out edge on the object, so a kept view lifts from the same place).
void LiftLowerEdge(Platform::RectTransform& rect, float lift);
// Puts the rect `lift` above its laid-out anchored y (recorded the same way).
void LiftAnchoredY(Platform::RectTransform& rect, float lift);

// A preview's `count` distinct rival names from the name table, none of them `own`; numbered
// ones (`numberedKey` in the dictionary, "Player {0}") when the table runs short.
std::vector<std::string> PreviewRivalNames(size_t count, const std::string& own, const char* numberedKey);
} // namespace Orvik::Ranked
