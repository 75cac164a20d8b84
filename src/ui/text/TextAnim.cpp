/*
 * Replaces a text with separate objects, one for each visible character, and animates their scale.
 * Init measures the laid-out text, clones a stripped template for each character and blanks the
 * source; PlayAnim then starts the tweens on the copies recorded in m_AnimList. Init therefore
 * needs the text to be set beforehand and must come before PlayAnim. Copies are kept by id and
 * resolved again in every callback, so a copy destroyed midway is simply skipped.
 */
#include "ui/text/TextAnim.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "ui/text/TextProOnACircleCurve.h"
#include "ui/tween/Line2CirArcTransformator.h"
#include "ui/util/UIUtils.h"

#include <cmath>

namespace Orvik
{
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;

SceneObject* TextAnim::InstObj()
{
    // Copied beside, then moved under the text: a copy made straight into the object being
    // copied would copy itself.
    SceneObject* copy = GetEngine().Instantiate(*Object(), Object()->Parent());
    copy->SetParent(Object(), false);
    // The template stays hidden; it exists only to be cloned by Init.
    copy->SetActive(false);
    // A copy that kept these components would carry its own animator and bend its single character
    // a second time. Either lookup may give null, hence the test.
    for (const auto& c :
         std::vector<Platform::Component*>{copy->GetComponent<TextAnim>(), copy->GetComponent<TextProOnACircleCurve>()})
        if (c) copy->RemoveComponent(c);
    // The copy of the text object brings copies of its children along; the template has none.
    for (SceneObject* child : std::vector<SceneObject*>(copy->Children()))
        GetEngine().DestroyImmediate(child);
    if (auto* text = copy->GetComponent<Platform::RichText>()) text->SetRichText("");
    return copy;
}

std::vector<TextInfo> TextAnim::GTextInfos()
{
    std::vector<TextInfo> infos;
    if (_text == nullptr) return infos;
    // Bounds, baselines and vertices are read below, so the mesh has to match the current text
    // first.
    _text->ForceMeshUpdate(false, false);
    if (_text->CharacterCount() == 0) return infos;
    const float minX = _text->BoundsMin().x, maxX = _text->BoundsMax().x;
    // The centre lies radius below the text line, which makes the arc bulge upwards between the
    // left and right bounds.
    const Line2CirArcTransformator arc({minX, 0}, {maxX, 0}, {0, -radius}, {0, 0});
    const auto& vertices = _text->MeshInfo(0).vertices;
    for (int i = 0; i < _text->CharacterCount(); ++i)
    {
        const Platform::RichCharacterInfo& info = _text->CharacterInfo(i);
        // Invisible characters get no copy, so list positions can differ from character positions.
        // The index test makes sure all four corners of the quad exist.
        if (!info.isVisible || info.vertexIndex + 3 >= static_cast<int>(vertices.size())) continue;
        const Vector3* v = &vertices[static_cast<size_t>(info.vertexIndex)];
        // Corners 0 and 2 are opposite, so their mean x is the middle of the character; the
        // baseline serves as y to keep tall and low letters on one line.
        const Vector2 offset{(v[0].x + v[2].x) / 2.0f, info.baseLine};
        // The angle below is that of the line from the centre to this point, less 90 degrees. With
        // radius 100, the point (0, 0) gives 90 - 90 = 0 and stands upright, while (60, -20) gives
        // about 53.1 - 90 = -36.9 and leans to the right.
        const Vector2 p = arc.MapLinePoint(offset);
        // Without a finite arc the characters stay upright on their line.
        const float angle = arc.IsDegenerate() ? 0.0f : std::atan2(p.y + radius, p.x) * 57.29578f - 90.0f;
        infos.push_back({info.character, p, Platform::Quaternion::AngleAxis(angle, Vector3::Forward())});
    }
    return infos;
}

void TextAnim::Init()
{
    if (!Object()) return;
    _text = Object()->GetComponent<Platform::RichText>();
    _circleCurve = Object()->GetComponent<TextProOnACircleCurve>();
    if (_circleCurve)
    {
        // The curve component's radius wins over the one set here, so the copies follow the same
        // arc as the text.
        radius = _circleCurve->radius;
        _circleCurve->UpdateCurve();
    }
    SceneObject* templ = InstObj();
    const std::vector<TextInfo> infos = GTextInfos();
    if (infos.empty())
    {
        Platform::Log::Error("Text animation: the text is empty, nothing to play");
        return;
    }
    m_AnimList.clear();
    for (const TextInfo& info : infos)
    {
        SceneObject* copy = GetEngine().Instantiate(*templ, Object());
        auto* text = copy->GetComponent<Platform::RichText>();
        if (text)
        {
            // Switched off before the size is set; otherwise the single character would be fitted
            // to the whole rectangle and ignore that size.
            text->SetEnableAutoSizing(false);
            text->SetRichText(info.str);
            // The size the text was laid out at: a best-fit text has shrunk since it was copied.
            text->SetFontSize(_text != nullptr ? _text->FontSize() : text->FontSize());
            text->SetEnableWordWrapping(false);
        }
        if (auto* rect = copy->GetComponent<Platform::RectTransform>())
            rect->SetAnchoredPosition(info.anchPos);
        else
            copy->SetLocalPosition({info.anchPos.x, info.anchPos.y, 0});
        copy->SetRotation(info.rotation);
        UIUtils::SetActive(copy, false);
        m_AnimList.push_back(copy->Id());
    }
    // Blanked last, because the measuring and the font size above still need the original text.
    if (_text) _text->SetRichText("");
}

void TextAnim::PlayAnim()
{
    Platform::Engine& engine = GetEngine();
    for (size_t i = 0; i < m_AnimList.size(); ++i)
    {
        const Platform::SceneObjectId id = m_AnimList[i];
        SceneObject* copy = engine.Resolve(id);
        if (copy == nullptr) continue;
        // Hidden again so that a replay also starts with no characters; each one appears when its
        // delay has run out.
        copy->SetActive(false);
        auto setScale = [&engine, id](float value)
        {
            if (SceneObject* o = engine.Resolve(id)) o->SetLocalScale({value, value, 1.0f});
        };
        // With the default delay of 0.05, the copy at index 3 starts at 0.15 s, peaks at 0.25 s
        // and is back to normal size at 0.45 s.
        const float start = delay * static_cast<float>(i);
        // Taken by value, so the callbacks do not touch this component, which may be changed or
        // gone when they run.
        const float peak = scale, back = fduration;
        const Platform::Ease shrinkEase = e;
        engine.Tweens()
            .Float(1.0f, peak, duration, setScale)
            .SetDelay(start)
            .SetTarget(id)
            .OnStart(
                [&engine, id]
                {
                    if (SceneObject* o = engine.Resolve(id)) o->SetActive(true);
                })
            .OnComplete([&engine, id, peak, back, shrinkEase, setScale]
                        { engine.Tweens().Float(peak, 1.0f, back, setScale).SetEase(shrinkEase).SetTarget(id); });
        if (auto* rect = copy->GetComponent<Platform::RectTransform>())
        {
            // Runs beside the growth with the same delay and length, widening the rectangle by
            // 0.1; the height is read afresh at each step and kept.
            engine.Tweens()
                .To(
                    [&engine, id]
                    {
                        SceneObject* o = engine.Resolve(id);
                        return o ? o->GetComponent<Platform::RectTransform>()->SizeDelta().x : 0.0f;
                    },
                    [&engine, id](float w)
                    {
                        SceneObject* o = engine.Resolve(id);
                        if (o == nullptr) return;
                        auto* r = o->GetComponent<Platform::RectTransform>();
                        r->SetSizeDelta({w, r->SizeDelta().y});
                    },
                    rect->SizeDelta().x + 0.1f, duration)
                .SetDelay(start)
                .SetTarget(id);
        }
    }
}

} // namespace Orvik
