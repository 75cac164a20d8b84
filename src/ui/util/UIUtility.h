#pragma once
// Null-safe showing of controls and the counting-up number of reward and score texts.

#include "platform/engine/Tween.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
class Button;
class Slider;
class SpriteRenderer;
class TextLabel;
} // namespace Platform

namespace Orvik
{
namespace UIUtility
{
void SetActive(Platform::TextLabel* text, bool active);
void SetActive(Platform::Button* button, bool active);
void SetActive(Platform::SpriteRenderer* image, bool active);
void SetActive(Platform::Slider* slider, bool active);

// Counts the text from start to end over `duration` seconds of unscaled time with the ease;
// each step shows the whole number (64-bit, plain decimal: counts of ten million and more
// stay exact), placed at {0} of `format` when it is not empty ("{0}/30" gives "12/30").
// The tween ends with the text when the text's object dies. Returns the tween.
Platform::Tween DoNumber(Platform::TextLabel* text, int64_t start, int64_t end, float duration, Platform::Ease ease,
                         const std::string& format);
// The text DoNumber shows for a value.
std::string FormatNumber(int64_t value, const std::string& format);

template <typename Sequence> auto ToMyList(const Sequence& sequence)
{
    return std::vector<typename Sequence::value_type>(sequence.begin(), sequence.end());
}
} // namespace UIUtility
} // namespace Orvik
