#pragma once
// Shares particle-effect renderings by asset path: every panel asking for the same effect
// gets the same rendering, counted by reference, destroyed with its last user. Requests that
// arrive while the effect loads wait and are served in arrival order when it arrives.
// Releases follow requests one for one. While an effect loads, every request counts (the
// waiting ones too) and so does every release; an effect whose users have all gone by its
// arrival is destroyed on arrival, and waiters whose raw image has gone are skipped. A failed
// load drops its waiters (with an error line) so the next request loads again.

#include "frame/core/Singleton.h"
#include "platform/core/Lifetime.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/effect/UI3DEffect.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Orvik
{

struct EffectData
{
    Platform::SceneObjectId EffTransform; // the raw image's object that asked
    std::string Url;
    std::function<void(UI3DEffect&)> CallBack;
    float Size = 1.0f;
    int Pos = 0;
    int Layer = 0;
};

class EffectPool final : public Singleton<EffectPool>
{
public:
    // Loads the particle effect of a path and hands over an instance, or null when it failed.
    // The default makes a placeholder particle object named after the path, in a later frame.
    using EffectLoader = std::function<void(const std::string& url, std::function<void(Platform::SceneObject*)>)>;
    static void SetEffectLoader(EffectLoader loader);
    // Loads through the installed loader (or the placeholder).
    static void LoadEffect(const std::string& url, std::function<void(Platform::SceneObject*)> done);

    void DequeueEffect(Platform::SceneObject* wrapper, const std::string& url,
                       std::function<void(UI3DEffect&)> callBack, float size, int pos, int layer);
    void EnqueueEffect(const std::string& url);

    int Count(const std::string& url) const;
    UI3DEffect* Rendering(const std::string& url) const;
    // Drops every rendering (tests and shutdown).
    void Clear();

private:
    friend class Singleton<EffectPool>;
    EffectPool() = default;
    void Serve(const EffectData& request, bool count);
    void Arrived(const std::string& url, Platform::SceneObject* effect, EffectData first);

    std::map<std::string, std::unique_ptr<UI3DEffect>> _effectsPool;
    std::map<std::string, int> _effectCount;
    std::map<std::string, std::vector<EffectData>> _preLoadData;
    std::set<std::string> m_Loading; // paths whose effect has not arrived yet
    Platform::Lifetime m_Lifetime;   // loads still out when the pool goes find it gone
};

} // namespace Orvik
