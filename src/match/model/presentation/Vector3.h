#pragma once
// A board-local or world position handed between the model and its views.

namespace Orvik::Match
{

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

} // namespace Orvik::Match
