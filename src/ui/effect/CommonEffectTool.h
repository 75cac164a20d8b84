#pragma once
// Shared small effects: the blinking letters of event titles and player names, and the
// filling of one reward cell of the reward panels.

#include <cstdint>
#include <functional>
#include <string>

namespace Platform
{
class RichText;
class SceneObject;
class SpriteRenderer;
} // namespace Platform

namespace Orvik
{
class SingleArrayItemInfoRef;
struct GetRewardData;

namespace CommonEffectTool
{
// What the screen helper lends a reward cell: the duration text of a timed item and the
// sprite load into an image.
struct RewardCellHelp
{
    std::function<std::string(int64_t seconds)> GetTimeBySecondToHOrM;
    std::function<void(Platform::SpriteRenderer* image, const std::string& path)> LoadSprite;
};

// Fills a reward cell (children "BgFront", "BgLater", "Limit", "Num", "Time", "Icon"): coins
// show their pile and amount, timed buffs their duration (all but 2001 with the limit frame),
// other items their icon and "X" + amount. The cell is named with the item id.
void SetRewardItemUI(Platform::SceneObject* item, const SingleArrayItemInfoRef& reward, const RewardCellHelp& uiHelp);

// Opens the common get-reward panel on the Panel layer with the data, without open animation.
void OpenGetRewardPanel(GetRewardData data, std::function<void()> callBack);

// Every letter fades to transparent and back for ever, 1.5 s each way, letter i after i x 0.2 s.
void PlayTextShiny(Platform::RichText* text);
// The same with 0.8 s fades and i x 0.1 s delays; the last letter starts at once.
void PlayTextShinyName(Platform::RichText* text);
// Stops the letter fades and makes every letter opaque.
void clearTextShiny(Platform::RichText* text);
} // namespace CommonEffectTool
} // namespace Orvik
