/*
 * Plays the celebration on a won panel: the turning rays, up to three stars dropping in one after
 * another, then the counters. Play collects the tweens in m_Tweens with the turn in front, an
 * order Finish depends on. Stop breaks off where things stand, while Finish jumps to the end. Both
 * empty the lists, so calling either again does no harm.
 */
#include "level/result/WonShow.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/widgets/WonMotion.h"

#include <cmath>
#include <string>

namespace Orvik::Level
{

// The count tweens hold raw label pointers, so they must not outlive the show.
WonShow::~WonShow()
{
    Stop();
}

void WonShow::Stop()
{
    for (Platform::Tween& t : m_Tweens)
        t.Kill(false);
    m_Tweens.clear();
    m_Counts.clear();
}

void WonShow::Finish()
{
    // The endless turn of the rays has no end to jump to: it stops where it is.
    for (size_t i = 0; i < m_Tweens.size(); ++i)
        m_Tweens[i].Kill(i > 0 || !m_Turning);
    m_Tweens.clear();
    // Final figures are written from m_Counts, so they do not depend on how far a counter had run.
    for (const WonCount& c : m_Counts)
        if (c.label != nullptr && m_Format) c.label->SetText(m_Format(c.to));
    m_Counts.clear();
}

void WonShow::Play(Platform::SceneObject* panel, std::vector<WonCount> counts, Format format,
                   std::function<void()> onLand)
{
    Stop();
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || panel == nullptr) return;
    Platform::TweenManager& tweens = engine->Tweens();
    m_Format = std::move(format);
    m_Counts = std::move(counts);
    for (const WonCount& c : m_Counts)
        if (c.label != nullptr && m_Format) c.label->SetText(m_Format(c.from));

    // Has to be the first tween added: Finish treats index 0 as the endless turn whenever
    // m_Turning is set.
    const std::optional<Platform::Tween> turn = StartWonMotion(panel);
    m_Turning = turn.has_value();
    if (turn) m_Tweens.push_back(*turn);

    float at = FirstStar;
    if (Platform::SceneObject* stars = panel->FindDeep("WonStars"))
        for (int i = 1; i <= 3; ++i)
        {
            Platform::SceneObject* fill = stars->Find("Star" + std::to_string(i) + "/Fill");
            // A missing star uses up no time: with only 1 and 3 present, star 3 starts one StarGap
            // after star 1.
            if (fill == nullptr) continue;
            // Each star waits above its slot, large and clear, and drops into it.
            fill->SetLocalScale({2.4f, 2.4f, 1});
            auto* picture = fill->GetComponent<Platform::SpriteRenderer>();
            if (picture != nullptr)
            {
                Platform::Color clear = picture->GetColor();
                clear.a = 0;
                picture->SetColor(clear);
            }
            Platform::Tween land = tweens.Sequence();
            land.AppendInterval(at).Append(tweens.Scale(fill, 1.0f, StarFall).SetEase(Platform::Ease::OutBack));
            if (picture != nullptr) land.Join(tweens.Fade(picture, 1.0f, StarFall * 0.6f));
            land.Append(tweens.PunchScale(fill, {0.18f, 0.18f, 0}, 0.25f, 6));
            // The callback falls at the end of the drop, just as the punch begins. The fade takes
            // 0.6 of the drop, so the star is opaque before it lands.
            if (onLand) land.InsertCallback(at + StarFall, onLand);
            m_Tweens.push_back(land);
            at += StarGap;
        }

    for (const WonCount& c : m_Counts)
    {
        // An unchanged figure needs no tween, as its start text is already right.
        if (c.label == nullptr || c.to == c.from) continue;
        Platform::TextLabel* label = c.label;
        const int64_t from = c.from, to = c.to;
        Format show = m_Format;
        m_Tweens.push_back(tweens
                               .Float(0.0f, 1.0f, CountTime,
                                      [label, from, to, show](float t)
                                      {
                                          // From 100 to 250 at t = 0.5 this adds 75 and shows 175.
                                          // A falling count works too, since the difference is
                                          // then negative.
                                          const auto v = from + static_cast<int64_t>(
                                                                    std::llround(static_cast<double>(to - from) * t));
                                          if (show) label->SetText(show(v));
                                      })
                               .SetEase(Platform::Ease::OutQuad)
                               .SetDelay(at + 0.1f)
                               .SetTarget(label->Object()->Id()));
    }
}

} // namespace Orvik::Level
