#pragma once
// A press and release at one screen point (bottom-left origin), as a player's tap.
#include "platform/engine/Input.h"

#include <cstdint>

namespace Testing
{
class TapAt final : public Platform::IInputSource
{
public:
    TapAt(int64_t frame, Platform::Vector2 point) : m_Frame(frame), m_Point(point) {}
    void Poll(int64_t frame, int, Platform::Input& input) override
    {
        if (frame == m_Frame) input.FeedMouseButton(0, true, m_Point);
        if (frame == m_Frame + 2) input.FeedMouseButton(0, false, m_Point);
    }

private:
    int64_t m_Frame;
    Platform::Vector2 m_Point;
};
} // namespace Testing
