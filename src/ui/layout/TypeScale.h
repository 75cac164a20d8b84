#pragma once
// The one type scale of every screen: four sizes in canvas units of the 640x1136 reference and
// the face each is drawn in. A layout's text names a step ("fontSize": "title") or gives a
// step's size as a number; uilayoutc fails on any other size, and on a best fit that would
// shrink a text below the smallest step.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Orvik
{

struct TypeStep
{
    std::string_view name;
    int size;
    std::string_view face; // the label's font family: "bold" (titles, buttons) or "sans"
};

namespace TypeScale
{
std::span<const TypeStep> Steps(); // largest first
const TypeStep* Named(std::string_view name);
const TypeStep* OfSize(int size); // the step of exactly that size
const TypeStep& Body();           // a text that names no size
int Smallest();                   // nothing is drawn smaller
int Size(std::string_view name);  // a step's size by name; the body's when no step has that name
int Nearest(int size);            // the step nearest a size (the larger of two as near)
// The face of a size: its step's, else the body face.
std::string Face(int size);
} // namespace TypeScale

} // namespace Orvik
