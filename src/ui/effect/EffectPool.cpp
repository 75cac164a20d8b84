/*
 * Shares one rendering of each effect, keyed by url, among all the raw images that show it.
 * DequeueEffect serves a request from the running rendering, queues it behind a load under way, or
 * starts the load; Arrived then builds the rendering and serves the queue. Each request raises the
 * url's count and EnqueueEffect lowers it, and the rendering is destroyed when the count reaches
 * 0. Requests carry the wrapper's id, because the wrapper can disappear during a load.
 */
#include "ui/effect/EffectPool.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

namespace Orvik
{
using Platform::SceneObject;

namespace
{
EffectPool::EffectLoader& Loader()
{
    // One loader serves every pool; while it is empty, placeholder effects are made instead.
    static EffectPool::EffectLoader loader;
    return loader;
}

void PlaceholderLoad(const std::string& url, std::function<void(SceneObject*)> done)
{
    Platform::Engine* engine = Platform::Engine::Current();
    // With no engine there is no later frame to post to, so the null result is given at once.
    if (engine == nullptr) return done(nullptr);
    // Loads complete in a later frame, never inside the request.
    engine->PostToMainThread(
        [engine, url, done]
        {
            SceneObject* effect = engine->CreateObject(url);
            effect->AddComponent<Platform::ParticleSystem>()->SetLoop(true);
            done(effect);
        });
}

Platform::RectTransform* RectOf(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    SceneObject* o = engine ? engine->Resolve(id) : nullptr;
    return o ? o->GetComponent<Platform::RectTransform>() : nullptr;
}
} // namespace

void EffectPool::SetEffectLoader(EffectLoader loader)
{
    Loader() = std::move(loader);
}

// Loads outside the pool: the effect is neither counted nor shared, and it is up to the receiver
// to destroy it.
void EffectPool::LoadEffect(const std::string& url, std::function<void(SceneObject*)> done)
{
    if (Loader())
        Loader()(url, std::move(done));
    else
        PlaceholderLoad(url, std::move(done));
}

int EffectPool::Count(const std::string& url) const
{
    const auto it = _effectCount.find(url);
    return it == _effectCount.end() ? 0 : it->second;
}

UI3DEffect* EffectPool::Rendering(const std::string& url) const
{
    const auto it = _effectsPool.find(url);
    return it == _effectsPool.end() ? nullptr : it->second.get();
}

// Attaches one more wrapper to an existing rendering. It does nothing when the rendering or the
// wrapper is gone, and count is false for requests already counted while they waited.
void EffectPool::Serve(const EffectData& request, bool count)
{
    UI3DEffect* rendering = Rendering(request.Url);
    Platform::Engine* engine = Platform::Engine::Current();
    SceneObject* wrapper = engine ? engine->Resolve(request.EffTransform) : nullptr;
    if (rendering == nullptr || wrapper == nullptr) return;
    // Re-aims the shared rendering: the new raw image shows the same texture.
    rendering->SetEffect(nullptr, RectOf(request.EffTransform), request.Pos, request.Size, request.Layer);
    wrapper->SetActive(true);
    if (request.CallBack) request.CallBack(*rendering);
    if (count) ++_effectCount[request.Url];
}

void EffectPool::DequeueEffect(SceneObject* wrapper, const std::string& url, std::function<void(UI3DEffect&)> callBack,
                               float size, int pos, int layer)
{
    EffectData request{wrapper ? wrapper->Id() : Platform::SceneObjectId{}, url, std::move(callBack), size, pos, layer};
    if (Rendering(url))
    {
        Serve(request, true);
        return;
    }
    if (m_Loading.count(url))
    {
        _preLoadData[url].push_back(std::move(request));
        // Counted now rather than on arrival, so that an EnqueueEffect during the load balances
        // this request.
        ++_effectCount[url];
        return;
    }
    // The count and the loading mark are set before the loader runs, because a loader may answer
    // inside the call, and Arrived reads both.
    _effectCount[url] = 1;
    m_Loading.insert(url);
    auto done = [this, url, first = std::move(request), alive = m_Lifetime.Token()](SceneObject* effect)
    {
        // The pool may be gone when the load ends. The token is tested before this is used, and
        // the effect is destroyed because nobody else would own it.
        if (alive.expired())
        {
            if (effect) effect->GetEngine().Destroy(effect);
            return;
        }
        Arrived(url, effect, first);
    };
    if (Loader())
        Loader()(url, std::move(done));
    else
        PlaceholderLoad(url, std::move(done));
}

void EffectPool::Arrived(const std::string& url, SceneObject* effect, EffectData first)
{
    m_Loading.erase(url);
    // The queue is taken out before the outcome is known, so no exit below leaves old requests
    // behind for a later load of the same url.
    std::vector<EffectData> waiting = std::move(_preLoadData[url]);
    _preLoadData.erase(url);
    if (effect == nullptr)
    {
        Platform::Log::Error("effect {} did not load; {} requests dropped", url, waiting.size() + 1);
        _effectCount.erase(url);
        return;
    }
    // For example, two requests followed by two EnqueueEffect calls during the load leave a count
    // of 0, and the new effect isn't needed.
    if (Count(url) <= 0)
    {
        // Every user let go while it loaded.
        effect->GetEngine().Destroy(effect);
        _effectCount.erase(url);
        return;
    }
    effect->SetLocalScale({1, 1, 1});
    effect->SetLocalPosition({0, 0, 0});
    effect->SetLocalRotation(Platform::Quaternion::Identity());
    auto rendering = std::make_unique<UI3DEffect>();
    rendering->SetEffect(effect, RectOf(first.EffTransform), first.Pos, first.Size, first.Layer);
    UI3DEffect& kept = *rendering;
    // Stored before the callbacks run, so a callback that asks for the same url is served from
    // this rendering and starts no second load.
    _effectsPool[url] = std::move(rendering);
    if (SceneObject* wrapper = effect->GetEngine().Resolve(first.EffTransform))
    {
        wrapper->SetActive(true);
        if (first.CallBack) first.CallBack(kept);
    }
    // The waiters were counted when they asked.
    for (const EffectData& request : waiting)
        Serve(request, false);
}

// Gives back one use. From a count of 3 it goes to 2 and the rendering stays; from 1 it goes to 0
// and the rendering is destroyed.
void EffectPool::EnqueueEffect(const std::string& url)
{
    auto it = _effectCount.find(url);
    if (it == _effectCount.end()) return; // never asked for
    if (it->second > 0) --it->second;
    // During a load there is no rendering to destroy yet; Arrived checks the count and discards
    // the effect if it is 0.
    if (it->second > 0 || m_Loading.count(url)) return;
    if (UI3DEffect* rendering = Rendering(url))
    {
        rendering->Destroy();
        _effectsPool.erase(url);
        _effectCount[url] = 0;
    }
}

void EffectPool::Clear()
{
    // Destroys the renderings whatever their counts, so users still showing them lose the picture.
    // A load under way finds a count of 0 on arrival, unless the url was asked for again, and its
    // effect is discarded.
    for (auto& [url, rendering] : _effectsPool)
        rendering->Destroy();
    _effectsPool.clear();
    _effectCount.clear();
    _preLoadData.clear();
    m_Loading.clear();
}

} // namespace Orvik
