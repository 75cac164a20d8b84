#pragma once
// The hook called before the canvases are drawn: once per frame, after the late steps and the
// removal of destroyed objects (also headless, so what handlers change is the same without a
// window). Handlers run in the order added; one may remove itself or others while it runs.

#include <functional>

namespace Platform
{
namespace CanvasUpdateRegistry
{
// Returns an id for RemoveWillRenderCanvases (never 0).
int AddWillRenderCanvases(std::function<void()> handler);
void RemoveWillRenderCanvases(int id);
// The engine's call; runs every handler present when it starts and still present at its turn.
void WillRenderCanvases();
int HandlerCount();
} // namespace CanvasUpdateRegistry
} // namespace Platform
