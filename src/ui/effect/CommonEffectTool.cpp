#include "ui/effect/CommonEffectTool.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"

#include <string>

namespace Orvik
{
namespace
{
std::string ShinyId(const Platform::RichText& text)
{
    return "TextShiny" + std::to_string(text.Object()->Id().index) + ":" +
           std::to_string(text.Object()->Id().generation);
}

void Play(Platform::RichText* text, float fade, float step, bool lastAtOnce)
{
    CommonEffectTool::clearTextShiny(text);
    if (text == nullptr || text->Object() == nullptr) return;
    text->ForceMeshUpdate(true);
    Platform::Engine& engine = text->GetEngine();
    const Platform::SceneObjectId id = text->Object()->Id();
    const int count = text->CharacterCount();
    for (int i = 0; i < count; ++i)
    {
        const float delay = lastAtOnce && i == count - 1 ? 0.0f : step * static_cast<float>(i);
        engine.Tweens()
            .Float(1.0f, 0.0f, fade,
                   [&engine, id, i](float alpha)
                   {
                       Platform::SceneObject* o = engine.Resolve(id);
                       auto* t = o ? o->GetComponent<Platform::RichText>() : nullptr;
                       if (t == nullptr) return;
                       t->SetCharacterAlpha(i, alpha);
                       t->UpdateVertexData();
                   })
            .SetDelay(delay)
            .SetLoops(-1, Platform::LoopType::Yoyo)
            .SetId(ShinyId(*text))
            .SetTarget(id);
    }
}
} // namespace

void CommonEffectTool::clearTextShiny(Platform::RichText* text)
{
    if (text == nullptr || text->Object() == nullptr) return;
    text->GetEngine().Tweens().KillById(ShinyId(*text));
    for (int i = 0; i < text->CharacterCount(); ++i)
        text->SetCharacterAlpha(i, 1.0f);
    text->UpdateVertexData();
}

void CommonEffectTool::PlayTextShiny(Platform::RichText* text)
{
    Play(text, 1.5f, 0.2f, false);
}

void CommonEffectTool::PlayTextShinyName(Platform::RichText* text)
{
    Play(text, 0.8f, 0.1f, true);
}

} // namespace Orvik
