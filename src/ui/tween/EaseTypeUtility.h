#pragma once
// Thirty easing functions for code that eases a value by hand: t in [0, 1] (normalised time)
// to eased progress, in double precision. Tweens use the tween library's own eases.
// Note: EaseOutExpo(1) is 1 - 1/256 and EaseInOutExpo(1) is 1 - 1/512 (kept as designed).

namespace Orvik
{
namespace EaseTypeUtility
{
double EaseInSine(double t);
double EaseOutSine(double t);
double EaseInOutSine(double t);
double EaseInQuad(double t);
double EaseOutQuad(double t);
double EaseInOutQuad(double t);
double EaseInCubic(double t);
double EaseOutCubic(double t);
double EaseInOutCubic(double t);
double EaseInQuart(double t);
double EaseOutQuart(double t);
double EaseInOutQuart(double t);
double EaseInQuint(double t);
double EaseOutQuint(double t);
double EaseInOutQuint(double t);
double EaseInExpo(double t);
double EaseOutExpo(double t);
double EaseInOutExpo(double t);
double EaseInCirc(double t);  // NaN above 1
double EaseOutCirc(double t); // NaN below 0
double EaseInOutCirc(double t);
double EaseInBack(double t);
double EaseOutBack(double t);
double EaseInOutBack(double t);
double EaseInElastic(double t);
double EaseOutElastic(double t);
double EaseInOutElastic(double t);
double EaseInBounce(double t);
double EaseOutBounce(double t);
double EaseInOutBounce(double t);
} // namespace EaseTypeUtility
} // namespace Orvik
