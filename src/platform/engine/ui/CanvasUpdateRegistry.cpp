/*
 * Keeps one list of callbacks for the whole process and runs them in the order added. A run notes
 * the ids first and looks each one up again at its turn, so a handler added meanwhile waits for
 * the next run.
 */
#include "platform/engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform
{
namespace
{
struct Entry
{
    int id;
    std::function<void()> handler;
};
std::vector<Entry>& Handlers()
{
    static std::vector<Entry> handlers;
    return handlers;
}
int s_NextId = 0;
} // namespace

int CanvasUpdateRegistry::AddWillRenderCanvases(std::function<void()> handler)
{
    Handlers().push_back({++s_NextId, std::move(handler)});
    return s_NextId;
}

void CanvasUpdateRegistry::RemoveWillRenderCanvases(int id)
{
    auto& h = Handlers();
    h.erase(std::remove_if(h.begin(), h.end(), [id](const Entry& e) { return e.id == id; }), h.end());
}

void CanvasUpdateRegistry::WillRenderCanvases()
{
    auto& h = Handlers();
    if (h.empty()) return;
    std::vector<int> ids;
    ids.reserve(h.size());
    for (const Entry& e : h)
        ids.push_back(e.id);
    for (int id : ids)
    {
        // Searched by id each time: a handler that adds or removes entries can move the vector's
        // contents, which would leave a kept iterator dangling.
        const auto it = std::find_if(h.begin(), h.end(), [id](const Entry& e) { return e.id == id; });
        if (it == h.end()) continue;
        const std::function<void()> handler = it->handler; // the handler may remove itself
        if (handler) handler();
    }
}

int CanvasUpdateRegistry::HandlerCount()
{
    return static_cast<int>(Handlers().size());
}

} // namespace Platform
