#pragma once
// A simple player for headless runs: in the idle period it looks for the best move (two
// specials together, a swap that makes a magnet, a special with a piece, a tap on a
// special, a swap that makes a square, a line or a plane, then a plain match),
// picks one of the equals with its own seeded generator, and makes the gesture through
// the session's pointer (press, drag to the neighbour, release). While a guide step shows,
// it makes only a move whose cells the step lets be tapped.

#include "match/model/Int2.h"

#include <cstdint>
#include <optional>

namespace Orvik::Match
{

class MatchThreeGame;

class LevelBot
{
public:
    static constexpr int GuideReadFrames = 60;
    explicit LevelBot(uint32_t seed) : m_State(seed ? seed : 1u) {}
    // Call once per frame before the session's update while the idle period is current.
    void Step(MatchThreeGame& game);

private:
    bool ChooseMove(MatchThreeGame& game);
    uint32_t Next();

    uint32_t m_State;
    int m_Phase = 0; // 0 choose and press, 1 drag (or release a tap), 2 release
    Int2 m_From;
    Int2 m_To;
    bool m_Tap = false;
    int m_GuideFrames = 0; // frames a guide step has shown, so its mask is seen before the move
};

} // namespace Orvik::Match
