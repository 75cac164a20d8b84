#pragma once
// Shared small effects: the blinking letters of event titles and player names.

namespace Platform
{
class RichText;
}

namespace Orvik
{
namespace CommonEffectTool
{
// Every letter fades to transparent and back for ever, 1.5 s each way, letter i after i x 0.2 s.
void PlayTextShiny(Platform::RichText* text);
// The same with 0.8 s fades and i x 0.1 s delays; the last letter starts at once.
void PlayTextShinyName(Platform::RichText* text);
// Stops the letter fades and makes every letter opaque.
void clearTextShiny(Platform::RichText* text);
} // namespace CommonEffectTool
} // namespace Orvik
