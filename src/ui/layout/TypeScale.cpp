/*
 * Looks up steps in one fixed table, by name, by exact size or by nearest size; Size and Face fall
 * back to the body step.
 */
#include "ui/layout/TypeScale.h"

#include <array>
#include <cstdlib>

namespace Orvik::TypeScale
{
namespace
{
// The order carries meaning: Body takes index 2 and Smallest takes the last entry, so keep sizes
// descending.
constexpr std::array<TypeStep, 4> Scale = {{
    {"title", 40, "bold"},
    {"button", 32, "bold"},
    {"body", 26, "sans"},
    {"caption", 22, "sans"},
}};
} // namespace

std::span<const TypeStep> Steps()
{
    return Scale;
}

const TypeStep* Named(std::string_view name)
{
    for (const TypeStep& step : Scale)
        if (step.name == name) return &step;
    return nullptr;
}

const TypeStep* OfSize(int size)
{
    for (const TypeStep& step : Scale)
        if (step.size == size) return &step;
    return nullptr;
}

const TypeStep& Body()
{
    return Scale[2];
}

int Smallest()
{
    return Scale.back().size;
}

int Size(std::string_view name)
{
    const TypeStep* step = Named(name);
    return step != nullptr ? step->size : Body().size;
}

int Nearest(int size)
{
    int best = Scale.front().size;
    // The strict comparison keeps the earlier step on a tie: 36 gives 40, not 32.
    for (const TypeStep& step : Scale)
        if (std::abs(step.size - size) < std::abs(best - size)) best = step.size;
    return best;
}

std::string Face(int size)
{
    const TypeStep* step = OfSize(size);
    return std::string(step != nullptr ? step->face : Body().face);
}

} // namespace Orvik::TypeScale
