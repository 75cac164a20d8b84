#pragma once
// Headless trace of the board commands for tests: steps the frame the commands live in
// (exploding list, destroy decision and destroy list, falling list, match-other list,
// then the queued events) and records, per frame, the commands that ran and a digest of
// the board. Also a recording command view, so tests can see sounds and effects.

#include "match/commands/CommandView.h"
#include "match/model/BoardContext.h"
#include "match/model/events/BoardEventBus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Testing
{

struct TraceFrame
{
    int frame = 0;
    std::vector<std::string> ran; // class names, list by list, in step order
    uint64_t digest = 0;
    bool work = false; // some list stepped a command or the decision took a cell
};

class CommandTrace
{
public:
    CommandTrace(Orvik::Match::BoardContext& board, Orvik::LocalBoardEventBus* events);

    TraceFrame Step();
    // Steps until every list is empty (idle) or maxFrames pass; the frames stepped.
    std::vector<TraceFrame> RunUntilIdle(int maxFrames);
    bool Idle() const;
    int Frame() const { return m_Frame; }

    static uint64_t Digest(Orvik::Match::BoardContext& board);
    static int CountKind(const Orvik::Match::CommandList& list, Orvik::Match::CommandKind kind);

private:
    Orvik::Match::BoardContext& m_Board;
    Orvik::LocalBoardEventBus* m_Events;
    int m_Frame = 0;
};

// Records what the commands ask of the board effects and sounds.
class RecordingCommandView final : public Orvik::Match::NullBoardCommandView
{
public:
    RecordingCommandView() { Orvik::Match::CommandView::Install(this); }
    ~RecordingCommandView() override { Orvik::Match::CommandView::Install(nullptr); }

    int PlaySound(int soundId, float, bool) override
    {
        sounds.push_back(soundId);
        return static_cast<int>(sounds.size());
    }
    void RocketStart(int, const Orvik::Match::Vector3&, bool isCol) override { rockets.push_back(isCol); }
    void PlayMagnetLine(const Orvik::Match::Vector3&, const Orvik::Match::Vector3&) override { ++lines; }
    void Move(int index1, int index2) override { moves.push_back({index1, index2}); }
    void AddFailedCount() override { ++failed; }
    void NamedSpriteStart(int, const NamedSprite& sprite, const Orvik::Match::Vector3&) override
    {
        namedSprites.push_back(std::string(sprite.objectName) + ":" + sprite.sprite + ":" + sprite.sortingLayer);
    }
    void FlySpriteTrail(int, const char* particle, const char*, int) override { trails.push_back(particle); }
    void PlateFlyLand(int) override { ++plateLandings; }

    std::vector<int> sounds;
    std::vector<bool> rockets;
    int lines = 0;
    std::vector<std::pair<int, int>> moves;
    int failed = 0;
    std::vector<std::string> namedSprites;
    std::vector<std::string> trails;
    int plateLandings = 0;
};

} // namespace Testing
