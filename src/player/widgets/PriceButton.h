#pragma once
// The face of a buy button. Every panel that sells sets its price here, so a product nothing
// can buy on this machine reads as such on every panel: the grey button picture, no tap, and
// its caption kept inside the button with a margin.

#include <string>

namespace Platform
{
class Button;
class TextLabel;
} // namespace Platform

namespace Orvik
{
// Whether a store takes payments on this machine (the player seam; unfilled: yes).
bool SellsHere();

// The button's caption reads the price. Not sold here, the button turns to the grey picture of
// its shape and takes no tap; sold here, it takes taps.
void ShowPrice(Platform::Button* button, Platform::TextLabel* caption, const std::string& price);

// The grey picture of a coloured button picture ("..._green_btn.png" -> "..._grey_btn.png");
// the grey picture stays; empty for a picture that is not a coloured button.
std::string GreyButtonPicture(const std::string& picture);

// The share of a button's width kept clear on each side of its caption.
inline constexpr float PriceCaptionMargin = 0.12f;
} // namespace Orvik
