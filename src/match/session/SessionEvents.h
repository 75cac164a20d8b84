#pragma once
// Events around a level session: starting, the in-level screen, goals and moves left,
// restarts, the end of a level and the use of props. They travel on the board's event
// bus (the application's event pool in the game), so the screens above subscribe to them
// by id like any other pooled event. Handlers copy what they need.

#include "config/Constant.h"
#include "match/model/OrderedDictionary.h"
#include "match/model/events/BoardEventBus.h"

#include <vector>

namespace Orvik
{

#define ORVIK_EMPTY_SESSION_EVENT(Name, CreateName)                                                                    \
    class Name final : public BoardEventArgs                                                                           \
    {                                                                                                                  \
        ORVIK_BOARD_EVENT(Name)                                                                                        \
    public:                                                                                                            \
        static Platform::Pooled<Name> CreateName() { return TakeBoardEvent<Name>(); }                                  \
        void Clear() override {}                                                                                       \
    };

ORVIK_EMPTY_SESSION_EVENT(RefreshMatchGameEventArgs, Create)
ORVIK_EMPTY_SESSION_EVENT(SetGameStatusEventArgs, Create)
ORVIK_EMPTY_SESSION_EVENT(GameStartEventArgs, Create)
ORVIK_EMPTY_SESSION_EVENT(GameLeaveEventArgs, Create)
ORVIK_EMPTY_SESSION_EVENT(UseFistPropEventArgs, Create)
// The board has settled.
ORVIK_EMPTY_SESSION_EVENT(StableCompleteEventArgs, Create)
// The in-level screen closes itself on it.
ORVIK_EMPTY_SESSION_EVENT(CloseGameViewEventArgs, Create)

#undef ORVIK_EMPTY_SESSION_EVENT

class ResidueInfoEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(ResidueInfoEventArgs)
public:
    // The board's own goal map (not a copy); valid while the board lives.
    static Platform::Pooled<ResidueInfoEventArgs>
    Creat(const Match::OrderedDictionary<Constant::LevelTargetType, int>* info, int step)
    {
        auto e = TakeBoardEvent<ResidueInfoEventArgs>();
        e->targetsInfo = info;
        e->NumStep = step;
        return e;
    }
    void Clear() override {}
    const Match::OrderedDictionary<Constant::LevelTargetType, int>* targetsInfo = nullptr;
    int32_t NumStep = 0;
};

class GameOverEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(GameOverEventArgs)
public:
    static Platform::Pooled<GameOverEventArgs> Create(bool flag, int state)
    {
        auto e = TakeBoardEvent<GameOverEventArgs>();
        e->isSuccess = flag;
        e->State = state;
        return e;
    }
    void Clear() override {}
    bool isSuccess = false;
    int32_t State = 0;
};

class UsePropCompleteEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(UsePropCompleteEventArgs)
public:
    static Platform::Pooled<UsePropCompleteEventArgs> Create(Constant::PropType type)
    {
        auto e = TakeBoardEvent<UsePropCompleteEventArgs>();
        e->propType = type;
        return e;
    }
    void Clear() override { propType = Constant::PropType::None; }
    Constant::PropType propType = Constant::PropType::None;
};

class StartLevelEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(StartLevelEventArgs)
public:
    static Platform::Pooled<StartLevelEventArgs> Create(bool success)
    {
        auto e = TakeBoardEvent<StartLevelEventArgs>();
        e->isSuccess = success;
        return e;
    }
    void Clear() override {}
    bool isSuccess = false;
};

class StartLevelTrackEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(StartLevelTrackEventArgs)
public:
    static Platform::Pooled<StartLevelTrackEventArgs> Create(const void* sender, bool useStraight, bool useBomb,
                                                             bool useFive, bool useDoubleButterFly)
    {
        auto e = TakeBoardEvent<StartLevelTrackEventArgs>();
        e->sender = sender;
        e->useStraight = useStraight;
        e->useBomb = useBomb;
        e->useFive = useFive;
        e->useDoubleButterFly = useDoubleButterFly;
        return e;
    }
    void Clear() override
    {
        sender = nullptr;
        useStraight = useBomb = useFive = useDoubleButterFly = false;
    }
    const void* sender = nullptr;
    bool useStraight = false;
    bool useBomb = false;
    bool useFive = false;
    bool useDoubleButterFly = false;
};

class EndLevelTrackEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(EndLevelTrackEventArgs)
public:
    static Platform::Pooled<EndLevelTrackEventArgs> Create(int result)
    {
        auto e = TakeBoardEvent<EndLevelTrackEventArgs>();
        e->result = result;
        return e;
    }
    void Clear() override { result = 0; }
    int32_t result = 0;
};

// The level flow's answer to a prop use. `RequestId` pairs the answer with its request
// (0: an answer that names no request, accepted only by a period without a server request).
class UseItemEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(UseItemEventArgs)
public:
    static Platform::Pooled<UseItemEventArgs> Create(bool success, std::vector<int> propsId, uint64_t requestId = 0)
    {
        auto e = TakeBoardEvent<UseItemEventArgs>();
        e->isUseSuccess = success;
        e->PropsId = std::move(propsId);
        e->RequestId = requestId;
        return e;
    }
    void Clear() override
    {
        isUseSuccess = false;
        PropsId.clear();
        RequestId = 0;
    }
    bool isUseSuccess = false;
    std::vector<int> PropsId;
    uint64_t RequestId = 0;
};

// The board-side copy of the screen framework's panel-opened event, which the session
// counts to pause the board (the screen framework sits above the board).
class BoardOpenUISuccessEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(BoardOpenUISuccessEventArgs)
public:
    static Platform::Pooled<BoardOpenUISuccessEventArgs> Create(int uiName)
    {
        auto e = TakeBoardEvent<BoardOpenUISuccessEventArgs>();
        e->uiName = uiName;
        return e;
    }
    void Clear() override { uiName = 0; }
    int32_t uiName = 0;
};

// The board-side copy of the panel-closed event (uiName 0: the settings drawer closed).
class BoardUGUICloseEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(BoardUGUICloseEventArgs)
public:
    static Platform::Pooled<BoardUGUICloseEventArgs> Create(int uiName)
    {
        auto e = TakeBoardEvent<BoardUGUICloseEventArgs>();
        e->uiName = uiName;
        return e;
    }
    void Clear() override { uiName = 0; }
    int32_t uiName = 0;
};

// The board-side copy of the settings drawer's pause.
class BoardOpenPanelContextPauseEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(BoardOpenPanelContextPauseEventArgs)
public:
    static Platform::Pooled<BoardOpenPanelContextPauseEventArgs> Create()
    {
        return TakeBoardEvent<BoardOpenPanelContextPauseEventArgs>();
    }
    void Clear() override {}
};

// A tutorial lifts cells (x = column, y = row) above its mask, or puts them back.
class GuideBoardTopEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(GuideBoardTopEventArgs)
public:
    struct Cell
    {
        int x = 0;
        int y = 0;
    };
    static Platform::Pooled<GuideBoardTopEventArgs> Create(std::vector<Cell> topList, bool isTop)
    {
        auto e = TakeBoardEvent<GuideBoardTopEventArgs>();
        e->TopList = std::move(topList);
        e->IsTop = isTop;
        return e;
    }
    void Clear() override
    {
        TopList.clear();
        IsTop = false;
    }
    std::vector<Cell> TopList;
    bool IsTop = false;
};

class GuideCurrentFinishEventArgs final : public BoardEventArgs
{
    ORVIK_BOARD_EVENT(GuideCurrentFinishEventArgs)
public:
    static Platform::Pooled<GuideCurrentFinishEventArgs> Create()
    {
        return TakeBoardEvent<GuideCurrentFinishEventArgs>();
    }
    void Clear() override {}
};

// Screen names the session tests (the same numbers as the screen framework's names).
namespace BoardUIName
{
inline constexpr int None = 0;
inline constexpr int SceneLoadingMask = 7;
inline constexpr int GameView = 24;
inline constexpr int PropMaskPanel = 25;
inline constexpr int MiniGameView = 53;
} // namespace BoardUIName

} // namespace Orvik
