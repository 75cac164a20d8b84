#pragma once
// Frame counts and speeds of the board commands (frames at 60 per second).

namespace Orvik::Match::Match3Const
{

inline constexpr int ExplodingRowFrame = 24;
inline constexpr int ExplodingRowSpeedFrame = 3;
inline constexpr int ExplodingColFrame = 34;
inline constexpr int LineStepFrames = ExplodingRowSpeedFrame; // every line sweep advances one cell this often
inline constexpr int SweepTailFrames = 10;                    // the last cell of a row sweep is destroyed over this
// The destroy time of a row-sweep cell struck in frame t, so that every destroy of the
// sweep ends on the same frame.
constexpr int SweepDestroyFrames(int maxDelay, int t)
{
    return maxDelay * LineStepFrames - t + SweepTailFrames;
}
inline constexpr int MagnetPickFrames = 6; // a magnet takes one piece this often
inline constexpr int SquareFrame = 2;
inline constexpr int ExplodingSquareFrame = 20;
inline constexpr int BoomBoxFrame = 4;
inline constexpr int ExplodingMagnetMagnet = 155;
inline constexpr int HammerAnimationTime = 39;
inline constexpr int DartsAnimationTime = 44;
inline constexpr int FistAnimationTime = 75;
inline constexpr float FallingInitSpeed = 0.02f; // cells per frame

// Swaps: the plain move, the longer moves of some special pairs, and the refusals.
inline constexpr int SwapFrames = 10;
inline constexpr int SwapSquareLineFrames = 24;
inline constexpr int SwapSquareSquareFrames = 146;
inline constexpr int SwapBounceFrames = 12;
inline constexpr int SwapRollbackFrames = 10;
// A line pair runs as long as the column special.
inline constexpr int LinePairFrames = ExplodingColFrame;
inline constexpr int RocketFlyFrames = 60;
// A countdown given as zero or less would never end its command; this one stands in.
inline constexpr int DestroyFallbackFrames = 10;
inline constexpr int HintFrames = 200; // a hint shows this long unless the hints stop
inline constexpr int StopOperationFrames = 100;
inline constexpr int BonusFireStepFrames = 10; // one special per move left, this far apart
inline constexpr int BonusFireTailFrames = 40;
inline constexpr int CandleHolderBombFrames = 68;
inline constexpr int CameraStayFrames = 200; // a camera stays this long once its goal is done
inline constexpr int RefreshCameraFrames = 30;
inline constexpr int CurtainRemoveFrames = 60;

} // namespace Orvik::Match::Match3Const
