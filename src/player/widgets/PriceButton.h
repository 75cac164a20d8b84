#pragma once
// The face of a buy button. Every panel that sells sets its price here, so a product nothing
// can buy on this machine reads as such on every panel alike: the grey button picture, no tap, and
// its caption in dark slate (the grey's gloss would swallow a white one) kept inside the button
// with a margin.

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

// The grey button a white picture coloured by its layout turns to when not sold here.
inline constexpr const char* NotSoldPicture = "Assets/GameMain/UI/UguiSprite/CommonBtns/noframe100%grey_btn.png";

// The caption's colour on a button not sold here: dark on the grey, to read over its gloss too.
inline constexpr float NotSoldCaption[3] = {0.16f, 0.18f, 0.22f};

// A buy button's caption on its picture: white on a coloured button, NotSoldCaption on the grey
// one (a locked chest's too), its alpha kept.
void PaintPriceCaption(Platform::TextLabel& caption, bool grey);

// The share of a button's width kept clear on each side of its caption.
inline constexpr float PriceCaptionMargin = 0.12f;
} // namespace Orvik
