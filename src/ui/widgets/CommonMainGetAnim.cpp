/*
 * Builds the collect animation as a queue of step functions and plays them one at a time, each
 * step getting a finish callback that starts the next. Both public entry points load the data and
 * the template's children, queue their steps and enter the same loop, which runs the last action
 * once the queue is empty. The steps share one list of icon ids: the first fills it, later ones
 * fade, pulse and fly the icons in it. A step with nothing to do calls finish at once, so the
 * chain still moves on.
 */
#include "ui/widgets/CommonMainGetAnim.h"

#include "platform/engine/Engine.h"
#include "platform/engine/EngineRandom.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "ui/core/UIDepth.h"
#include "ui/util/TransformationUtil.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <vector>

namespace Orvik
{
namespace
{
// Tween callbacks keep ids and look the object up here each time, since an icon may be gone by the
// time they run. An object already marked for destruction counts as gone, and so does everything
// when no engine is current.
Platform::SceneObject* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* o = engine != nullptr ? engine->Resolve(id) : nullptr;
    return o != nullptr && !o->IsDestroyRequested() ? o : nullptr;
}
} // namespace

// The bulge 4h(t - t²) is zero at t 0 and 1, so the path starts and lands on the given points.
// With start.y 0, end.y 2, height 1.5 and t 0.5 the line gives 1 and the bulge 1.5, so y is 2.5. x
// and z stay linear.
Platform::Vector3 CommonMainGetAnim::CurveMove(Platform::Vector3 start, Platform::Vector3 end, float height, float t)
{
    const float y = start.y + (end.y - start.y) * t + 4.0f * height * (t - t * t);
    return {start.x + (end.x - start.x) * t, y, start.z + (end.z - start.z) * t};
}

// Fails only without a root object; the callers then queue nothing and no end action runs. A child
// missing from the template leaves a null pointer, which the steps check before use.
bool CommonMainGetAnim::Prepare(std::optional<CommonAnimData> data)
{
    // A call without data plays a doubled run: three icons, then three more, with the struct's
    // defaults for everything else.
    if (!data)
    {
        data.emplace();
        data->IconSingleCount = 3;
        data->IconDoubleCount = 6;
        data->IsDouble = true;
    }
    _data = std::move(*data);
    Platform::SceneObject* root = Object();
    if (root == nullptr) return false;
    auto label = [root](const char* name)
    {
        Platform::SceneObject* o = root->Find(name);
        return o != nullptr ? o->GetComponent<Platform::TextLabel>() : nullptr;
    };
    _TextMesh = label("count");
    _TextDoubleMesh = label("countDouble");
    Platform::SceneObject* badge = root->Find("double");
    _double = badge != nullptr ? badge->GetComponent<Platform::SpriteRenderer>() : nullptr;
    _iconTrans = root->Find("Icon");
    _effectObject = root->Find("effect");
    return true;
}

// AddBall makes all the icons up front and ShowBall reveals them in one or two groups. With counts
// 3 and 6 it makes six, shows 0 to 2, lets the badge swap the count, shows 3 to 5, then all six
// fly.
void CommonMainGetAnim::Play(std::optional<CommonAnimData> data)
{
    if (!Prepare(std::move(data))) return;
    const CommonAnimData& d = _data;
    // The counts are captured by value when queued, but the steps read the rest of _data when they
    // run, so it has to stay valid until the chain ends.
    _actions.push_back([this, n = d.IsDouble ? d.IconDoubleCount : d.IconSingleCount](auto f) { AddBall(n, f); });
    _actions.push_back([this, n = d.IconSingleCount](auto f) { ShowBall(0, n, f); });
    if (d.IsDouble)
    {
        _actions.push_back([this](auto f) { PlayDouble(f); });
        _actions.push_back([this, a = d.IconSingleCount, b = d.IconDoubleCount](auto f) { ShowBall(a, b, f); });
    }
    _actions.push_back([this](auto f) { PlayBallFly(f); });
    PlayAnim();
}

void CommonMainGetAnim::PlayAnim(std::optional<CommonAnimData> data)
{
    if (!Prepare(std::move(data))) return;
    // The image family queues by icon count: six or more show one icon that the badge doubles.
    const int single = _data.IconSingleCount;
    if (single >= 6)
    {
        _actions.push_back([this](auto f) { AddBall(1, f); });
        _actions.push_back([this](auto f) { ShowBall(0, 1, f); });
        _actions.push_back([this](auto f) { PlayDouble(f); });
        // The empty range makes ShowBall finish at once, so the flight follows the badge directly.
        _actions.push_back([this](auto f) { ShowBall(0, 0, f); });
    }
    else
    {
        _actions.push_back([this, single](auto f) { AddBall(single, f); });
        _actions.push_back([this, single](auto f) { ShowBall(0, single, f); });
    }
    _actions.push_back([this](auto f) { PlayBallFly(f); });
    PlayAnim();
}

// Runs one step and passes itself on as the continuation. A step that finishes at once re-enters
// here before it returns; one that waits comes back from a tween's completion.
void CommonMainGetAnim::PlayAnim()
{
    if (_actions.empty())
    {
        // The chain ends once; the host closes its panel here.
        if (m_Ended) return;
        // Set before the callback, so a re-entry from inside it cannot run the action twice.
        m_Ended = true;
        if (_data.LastDisappearAction) _data.LastDisappearAction();
        return;
    }
    // Moved out and popped before it runs, because its finish may re-enter and pop the next step.
    // The local keeps the running function alive meanwhile.
    Step step = std::move(_actions.front());
    _actions.pop_front();
    step([this] { PlayAnim(); });
}

// Lays out the icons, both counts and the badge without showing them, and finishes before
// returning. A missing parent or a count of 0 or less skips the text and badge setup too.
void CommonMainGetAnim::AddBall(int count, const std::function<void()>& finish)
{
    if (_iconTrans == nullptr || count <= 0)
    {
        finish();
        return;
    }
    Platform::Engine& engine = _iconTrans->GetEngine();
    for (int i = 0; i < count; ++i)
    {
        Platform::SceneObject* icon = engine.CreateObject(std::to_string(i), _iconTrans);
        icon->AddComponent<Platform::RectTransform>();
        auto* image = icon->AddComponent<Platform::SpriteRenderer>();
        image->SetSprite(_data.ImgSp);
        image->SetColor({1, 1, 1, 0});
        if (i > 0)
        {
            // The offset grows with the index, so the heap spreads while icon 0 stays at the
            // parent's origin: draws of -4 and 3 put icon 2 at (-8, 6).
            const int a = engine.Random().Range(-10, 5), b = engine.Random().Range(0, 8);
            icon->SetLocalPosition({static_cast<float>(a * i), static_cast<float>(b * i), 0});
        }
        icon->SetLocalScale({_data.LocalScale, _data.LocalScale, 1});
        // The position in this list is the icon's index for ShowBall's ranges and for the order of
        // flight.
        obj.push_back(icon->Id());
    }
    // Icon 0 on top: the engine draws later-made objects over earlier ones at equal order.
    for (size_t i = 0; i < obj.size(); ++i)
        if (Platform::SceneObject* o = Resolve(obj[i]))
            o->GetComponent<Platform::SpriteRenderer>()->SetSortingOrder(static_cast<int>(obj.size() - i));
    // The count over every icon (a cluster spread its way hides no digit), its shadow under it.
    for (Platform::TextLabel* text : {_TextMesh, _TextDoubleMesh})
    {
        if (text == nullptr) continue;
        // With three icons, these take orders 3, 2 and 1, the shadows 4 and the text 5.
        text->SetSortingOrder(static_cast<int>(obj.size()) + 2);
        for (Platform::TextLabel* shadow : ShadowsOf(text))
            shadow->SetSortingOrder(static_cast<int>(obj.size()) + 1);
    }
    // The sign of the target's x picks the side, and the count goes to the opposite one. EndPos.x
    // of 2 puts the text at -60 and the badge at -140; 0 or less gives 60 and 140.
    const bool right = _data.EndPos.x > 0.0f;
    const Platform::Vector3 textOffset{right ? -60.0f : 60.0f, -20, 0};
    const float badgeOffset = right ? -80.0f : 80.0f;
    if (_TextDoubleMesh != nullptr)
    {
        // Written now but switched off until the badge lands in PlayDouble.
        _TextDoubleMesh->Object()->SetActive(false);
        WriteCount(_TextDoubleMesh, fmt::format("+{0}", _data.TextDoubleCount));
        _TextDoubleMesh->Object()->SetLocalPosition(textOffset);
    }
    if (_TextMesh != nullptr)
    {
        WriteCount(_TextMesh, fmt::format("+{0}", _data.TextSingleCount));
        // Zero seconds and zero delay set the alpha immediately, so the count is already
        // transparent when it is switched on below.
        FadeCount(_TextMesh, 0.0f, 0.0f, 0.0f);
        _TextMesh->Object()->SetLocalPosition(textOffset);
        _TextMesh->Object()->SetActive(_data.IsShowTextCount);
    }
    if (_double != nullptr)
    {
        _double->Object()->SetLocalPosition({textOffset.x + badgeOffset, 100, 0});
        _double->SetColor({1, 1, 1, 0});
    }
    finish();
}

// Reveals the icons from start up to, not including, end. Delays count from start, so a second
// group does not wait out the first one's indices. An empty range, or one past the list, finishes
// at once and leaves the count as it is.
void CommonMainGetAnim::ShowBall(int start, int end, const std::function<void()>& finish)
{
    if (start >= end || end > static_cast<int>(obj.size()))
    {
        finish();
        return;
    }
    Platform::TweenManager& tweens = Object()->GetEngine().Tweens();
    for (int i = start; i < end; ++i)
    {
        Platform::SceneObject* icon = Resolve(obj[i]);
        if (icon == nullptr) continue;
        const int k = i - start;
        tweens.Fade(icon->GetComponent<Platform::SpriteRenderer>(), 1.0f, 0.5f).SetDelay(k * 0.25f);
        const float s = _data.LocalScale;
        Platform::Tween pulse = tweens.Sequence();
        pulse.AppendInterval(k * 0.15f + 0.1f);
        pulse.Append(tweens.Scale(icon, {s, s * 1.5f, 1}, 0.15f));
        pulse.Append(tweens.Scale(icon, {s, s, 1}, 0.15f));
        // Only the last index carries finish, so a group reports once. For three icons that pulse
        // ends at 0.4 + 0.3 = 0.7 s, while the same icon's fade runs from 0.5 to 1.0 s, so the
        // next step overlaps the fade.
        if (i == end - 1) pulse.OnComplete(finish);
    }
    if (_TextMesh != nullptr) FadeCount(_TextMesh, 1.0f, 0.5f, 0.3f);
}

void CommonMainGetAnim::ArcTo(Platform::SceneObject* o, Platform::Vector3 end, float height, float delay,
                              float duration, std::function<void()> landed, std::function<void(float)> step,
                              std::optional<float> ceiling)
{
    const Platform::SceneObjectId id = o->Id();
    // Start and rise are shared pointers because two callbacks use them: OnStart rewrites them
    // when the delay is over, and every later update must see the new values.
    auto start = std::make_shared<Platform::Vector3>(o->Position());
    // The height is in the panels' camera's units; the canvas counts in its own, far smaller ones.
    auto rise = std::make_shared<float>(TransformationUtil::CameraLengthToCanvas(*o, height));
    const float stretch = _data.LocalScale * IconStretch;
    o->GetEngine()
        .Tweens()
        .Float(0.0f, 1.0f, duration,
               [id, start, end, rise, step](float t)
               {
                   if (Platform::SceneObject* x = Resolve(id)) x->SetPosition(CurveMove(*start, end, *rise, t));
                   // Runs after the move, so a trail copy is dropped at the icon's new place.
                   if (step) step(t);
               })
        .SetDelay(delay)
        .SetEase(Platform::Ease::Linear)
        .OnStart(
            [id, start, end, rise, ceiling, stretch]
            {
                Platform::SceneObject* x = Resolve(id);
                if (x == nullptr) return;
                *start = x->Position();
                // The rise can only shrink, down to 0, where the arc becomes a straight line. With
                // a ceiling of 5, the higher end at 3 and a half height of 0.5, 1.5 is left, so a
                // rise of 2 becomes 1.5. std::clamp needs its upper bound at or above 0, so
                // heights must not be negative.
                if (!ceiling) return;
                // The top of the picture at its tallest stays under the ceiling all the way.
                const float top = std::max(start->y, end.y) + HalfHeightAt(*x, stretch);
                *rise = std::clamp(*ceiling - top, 0.0f, *rise);
            })
        .OnComplete(std::move(landed));
}

// Measures the rect in world space, which includes the parents' scale, then swaps the object's own
// scale for the one asked. A rect 2 high at local scale 0.5 gives 1 * 1.4 / 0.5 = 2.8 for scale
// 1.4.
float CommonMainGetAnim::HalfHeightAt(const Platform::SceneObject& o, float scale)
{
    const auto* rect = o.GetComponent<Platform::RectTransform>();
    const float own = o.LocalScale().y;
    // Avoids dividing by zero; the ceiling is then held against the icon's position alone.
    if (rect == nullptr || own <= 0.0f) return 0.0f;
    const std::array<Platform::Vector3, 4> corners = rect->WorldCorners();
    float low = corners[0].y, high = corners[0].y;
    for (const Platform::Vector3& c : corners)
    {
        low = std::min(low, c.y);
        high = std::max(high, c.y);
    }
    return (high - low) * 0.5f * scale / own;
}

void CommonMainGetAnim::DropTrailCopy(Platform::SceneObject& icon, Platform::SceneObject& parent,
                                      Platform::Vector3 scale)
{
    const auto* picture = icon.GetComponent<Platform::SpriteRenderer>();
    if (picture == nullptr) return;
    Platform::Engine& engine = icon.GetEngine();
    // A child of the parent and not of the icon, so it stays put while the icon flies on. Its id
    // is not added to the icon list.
    Platform::SceneObject* copy = engine.CreateObject("trail", &parent);
    auto* rect = copy->AddComponent<Platform::RectTransform>();
    if (const auto* own = icon.GetComponent<Platform::RectTransform>()) rect->SetSizeDelta(own->Size());
    auto* image = copy->AddComponent<Platform::SpriteRenderer>();
    image->SetSprite(picture->Sprite());
    image->SetColor({1, 1, 1, TrailAlpha});
    // Under every icon: the copies trail behind what flies.
    image->SetSortingOrder(picture->SortingOrder() - 1);
    copy->SetPosition(icon.Position());
    copy->SetLocalScale({scale.x * TrailScale, scale.y * TrailScale, 1});
    engine.Tweens().Fade(image, 0.0f, TrailSeconds).SetEase(Platform::Ease::Linear);
    engine.Tweens().Scale(copy, {scale.x * TrailScale * 0.5f, scale.y * TrailScale * 0.5f, 1}, TrailSeconds);
    // Lives exactly as long as its fade and shrink, so it is removed once it has faded out.
    engine.Destroy(copy, TrailSeconds);
}

// Flies the badge onto the count and swaps the single text for the doubled one on landing, 0.5 s
// after the start. Without a badge or a single count the step is skipped and the doubled text
// stays off.
void CommonMainGetAnim::PlayDouble(const std::function<void()>& finish)
{
    if (_double == nullptr || _TextMesh == nullptr)
    {
        finish();
        return;
    }
    Platform::TweenManager& tweens = Object()->GetEngine().Tweens();
    tweens.Fade(_double, 1.0f, 0.3f);
    ArcTo(_double->Object(), _TextMesh->Object()->Position(), 1.0f, 0.25f, 0.25f,
          [this, finish]
          {
              _double->Object()->SetActive(false);
              if (_TextDoubleMesh != nullptr) _TextDoubleMesh->Object()->SetActive(true);
              _TextMesh->Object()->SetActive(false);
              if (_TextDoubleMesh != nullptr) PlayEffect(_TextDoubleMesh->Object()->Position(), DoubledEffectSize);
              finish();
          });
}

// Sends every icon to EndPos, 0.2 s apart. With three icons the last one leaves at 0.4 s, lands at
// 0.65 s and ends the step at 1.65 s.
void CommonMainGetAnim::PlayBallFly(const std::function<void()>& finish)
{
    Platform::TweenManager& tweens = Object()->GetEngine().Tweens();
    const int n = static_cast<int>(obj.size());
    if (n == 0)
    {
        finish();
        return;
    }
    for (int i = 0; i < n; ++i)
    {
        Platform::SceneObject* icon = Resolve(obj[i]);
        if (icon == nullptr) continue;
        const bool first = i == 0, last = i == n - 1;
        const Platform::SceneObjectId id = icon->Id();
        // A fading copy left every few hundredths of the way: the arc reads as a flight.
        auto dropped = std::make_shared<int>(0);
        auto trail = [this, id, dropped](float t)
        {
            Platform::SceneObject* x = Resolve(id);
            // Copies fall due at t 1/7, 2/7 and so on to 6/7. A loop, because one slow frame can
            // pass several marks: a first update at 0.5 drops three copies at the same spot.
            while (x != nullptr && *dropped < TrailCopies && t >= static_cast<float>(*dropped + 1) / (TrailCopies + 1))
            {
                ++*dropped;
                // At the icon's width both ways: its landing stretch would leave slivers.
                const float k = x->LocalScale().x;
                if (x->Parent() != nullptr) DropTrailCopy(*x, *x->Parent(), {k, k, 1.0f});
            }
        };
        ArcTo(
            icon, _data.EndPos, 1.5f, i * 0.2f, 0.25f,
            [this, id, first, last, finish]
            {
                // The burst is about the icon's own size.
                PlayEffect(_data.EndPos + Platform::Vector3{0, 0.2f, 0}, 100.0f * _data.LocalScale);
                // With a single icon, first and last are both true, so its landing runs this
                // action and also starts the closing wait.
                if (first && _data.FirstDisappearAction) _data.FirstDisappearAction();
                // Only the last landing ends the chain, a second after it.
                if (last) Object()->GetEngine().Tweens().Sequence().AppendInterval(1.0f).OnComplete(finish);
                // The icon is hidden, not destroyed, so its id in the list can still resolve.
                if (Platform::SceneObject* x = Resolve(id)) x->SetActive(false);
            },
            trail, m_Ceiling);
        const float s = _data.LocalScale;
        Platform::Tween pulse = tweens.Sequence();
        pulse.AppendInterval(i * 0.35f);
        pulse.Append(tweens.Scale(icon, {s, s * IconStretch, 1}, 0.15f).SetEase(Platform::Ease::Linear));
        pulse.Append(tweens.Scale(icon, {s, s, 1}, 0.15f).SetEase(Platform::Ease::Linear));
    }
    // Both counts get the exit motion, whichever is showing: a dip to 0.8 and back, a rise of 20
    // and a fade, the last two taking 2 s each.
    for (Platform::TextLabel* text : {_TextDoubleMesh, _TextMesh})
    {
        if (text == nullptr) continue;
        Platform::SceneObject* o = text->Object();
        Platform::Tween bounce = tweens.Sequence();
        bounce.Append(tweens.Scale(o, {0.8f, 0.8f, 1}, 0.2f));
        bounce.Append(tweens.Scale(o, {1, 1, 1}, 0.2f)
                          .SetEase(text == _TextDoubleMesh ? Platform::Ease::OutBounce : Platform::Ease::Linear));
        tweens.MoveLocalAxis(o, 1, o->LocalPosition().y + 20, 2.0f).SetDelay(text == _TextDoubleMesh ? 0.4f : 0.25f);
        FadeCount(text, 0.0f, 2.0f, text == _TextDoubleMesh ? 0.25f : 0.4f);
    }
}

// Looks at direct children only and builds the list afresh on each call, so nothing has to be kept
// in step when the template's labels change.
std::vector<Platform::TextLabel*> CommonMainGetAnim::ShadowsOf(Platform::TextLabel* text)
{
    std::vector<Platform::TextLabel*> shadows;
    if (text == nullptr) return shadows;
    for (Platform::SceneObject* child : text->Object()->Children())
        if (auto* label = child->GetComponent<Platform::TextLabel>()) shadows.push_back(label);
    return shadows;
}

// The text must not be null here; callers check first.
void CommonMainGetAnim::WriteCount(Platform::TextLabel* text, const std::string& count)
{
    text->SetText(count);
    for (Platform::TextLabel* shadow : ShadowsOf(text))
        shadow->SetText(count);
}

// Accepts a null text, which the loop skips. The direct path changes only alpha and keeps each
// label's own colour; a delay without a duration still goes through a tween.
void CommonMainGetAnim::FadeCount(Platform::TextLabel* text, float alpha, float seconds, float delay)
{
    std::vector<Platform::TextLabel*> labels = ShadowsOf(text);
    labels.push_back(text);
    for (Platform::TextLabel* label : labels)
    {
        if (label == nullptr) continue;
        if (seconds <= 0.0f && delay <= 0.0f)
        {
            Platform::Color c = label->GetColor();
            c.a = alpha;
            label->SetColor(c);
            continue;
        }
        label->Object()->GetEngine().Tweens().Fade(label, alpha, seconds).SetDelay(delay);
    }
}

// One effect object serves all bursts, so each call moves it and restarts it. Size 60 becomes a
// scale of 0.6. Without the template's effect child there is simply no burst.
void CommonMainGetAnim::PlayEffect(Platform::Vector3 position, float size)
{
    if (_effectObject == nullptr) return;
    auto* depth = _effectObject->GetOrAddComponent<UIDepth>();
    depth->isUI = false;
    depth->order = 20000;
    _effectObject->SetPosition(position);
    const float scale = size / 100.0f;
    _effectObject->SetLocalScale({scale, scale, scale});
    auto* burst = _effectObject->GetOrAddComponent<Platform::ParticleSystem>();
    burst->Stop();
    burst->Play();
}
} // namespace Orvik
