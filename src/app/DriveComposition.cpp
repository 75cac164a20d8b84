#include "app/DriveComposition.h"

#include "frame/core/Framework.h"
#include "match/model/BoardContext.h"
#include "match/model/rules/MatchCoverLogic.h"
#include "match/model/rules/SwapItemLogic.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/operation/SessionPointer.h"
#include "match/session/procedure/LevelProcedures.h"
#include "match/session/procedure/ProcedureMiniGame.h"
#include "match/session/runner/LevelBot.h"
#include "match/session/runner/LevelRunner.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptedPress.h"
#include "platform/engine/UiDump.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UINameTables.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace Orvik::App
{
namespace
{
constexpr const char* kAimingOverlayMask = "PropMaskPanel/Panel/_mask";
bool g_BotBoard = false;
bool g_BotHeld = false;               // a screenshot waits for the board as it opened
bool g_TapsOnly = false;              // --board-by-taps: the boards hear the pointer, no bot plays them
int g_LoseBoard = 0;                  // the board of the run (1 for the first) played to be lost; 0: none
Platform::Engine* g_Engine = nullptr; // borrowed: the engine outlives the wiring
bool g_Wired = false;

void OnPanelOpened(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (g_Engine == nullptr || e.Id() != OpenUISuccessEventArgs::EventId) return;
    const UIName name = static_cast<const OpenUISuccessEventArgs&>(e).uiName;
    g_Engine->Dump().PanelEvent(*g_Engine, "open", UguiIHelp::GetUIEnumToString(name));
}

void OnPanelClosed(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (g_Engine == nullptr || e.Id() != UGUICloseEventArgs::EventId) return;
    const UIName name = static_cast<const UGUICloseEventArgs&>(e).uiName;
    g_Engine->Dump().PanelEvent(*g_Engine, "close", UguiIHelp::GetUIEnumToString(name));
}

// Subscribes the dump's panel lines once the framework's events are up (after the first frames).
class PanelWatch final : public Platform::IInputSource
{
public:
    void Poll(int64_t, int, Platform::Input&) override
    {
        if (m_Subscribed) return;
        Platform::EventComponent* events = Framework::HasEvent();
        if (events == nullptr) return;
        events->Subscribe(OpenUISuccessEventArgs::EventId, &OnPanelOpened);
        events->Subscribe(UGUICloseEventArgs::EventId, &OnPanelClosed);
        m_Subscribed = true;
    }

private:
    bool m_Subscribed = false;
};

// A player who spends the moves and gets nowhere, so the fail chain can be walked: each move is
// the plain three-match lying highest on the board (the fewest cascades below it), a special
// only when nothing plain is left.
class LosingBot
{
public:
    void Step(Match::MatchThreeGame& game)
    {
        Match::SessionPointer& p = game.Pointer();
        if (m_Phase == 0)
        {
            if (game.Context().isTouchDisable || !Choose(game.Context())) return;
            p.down = true;
            p.cell = m_From;
            m_Phase = 1;
        }
        else if (m_Phase == 1)
        {
            p.cell = m_To;
            m_Phase = 2;
        }
        else
        {
            p.up = true;
            p.cell = m_To;
            m_Phase = 0;
        }
    }

private:
    bool Choose(Match::BoardContext& board)
    {
        using Match::SwapItemLogic::SwapResult;
        int best = -1;
        for (int r = 0; r < Match::BoardRows; ++r)
            for (int c = 0; c < Match::BoardCols; ++c)
                for (const auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}})
                {
                    const int r2 = r + dr, c2 = c + dc;
                    if (!board.IsTileEnable(r, c) || !Match::BoardContext::IsCoordInRange(r2, c2) ||
                        !board.IsTileEnable(r2, c2) || !board.CanBeSwap(r, c) || !board.CanBeSwapTarget(r2, c2) ||
                        !Match::SwapItemLogic::CheckSwapItemValid(board, r, c, r2, c2))
                        continue;
                    const auto outcome = Match::SwapItemLogic::CheckSwapCauseMatch(board, r, c, r2, c2);
                    if (outcome.result == SwapResult::Failed) continue;
                    const bool plain =
                        outcome.result == SwapResult::ThreeMatch && outcome.match1 <= 3 && outcome.match2 <= 3;
                    // Plain moves first, then the highest row (row 0 is the top).
                    const int score = (plain ? 1000 : 0) + (Match::BoardRows - r2);
                    if (score <= best) continue;
                    best = score;
                    m_From = Match::Int2(r, c);
                    m_To = Match::Int2(r2, c2);
                }
        return best >= 0;
    }

    int m_Phase = 0;
    Match::Int2 m_From;
    Match::Int2 m_To;
};

// The board of the player's level flow or of the mini-game, while one is up.
Match::MatchThreeGame* PlayerBoard()
{
    Platform::ProcedureComponent* procedures = Framework::HasProcedure();
    Platform::ProcedureBase* current = procedures != nullptr ? procedures->CurrentProcedure() : nullptr;
    if (auto* level = dynamic_cast<Match::ProcedureGame*>(current)) return level->CurrentGame();
    if (auto* mini = dynamic_cast<Match::ProcedureMiniGame*>(current)) return mini->CurrentGame();
    return nullptr;
}

// A cell's centre in screen pixels (origin bottom-left): the board's cell layout in the local
// space of "Game", through the main camera.
std::optional<Platform::Vector2> CellOnScreen(Platform::Engine& engine, Match::Int2 cell)
{
    Platform::Camera* camera = Platform::Camera::Main(engine);
    Platform::SceneObject* board = engine.Find("Game");
    if (camera == nullptr || board == nullptr) return std::nullopt;
    const float x = Match::BoardContext::GetViewOffsetX() - 4.0f + static_cast<float>(cell.y);
    const float y = Match::BoardContext::GetViewOffsetY() + 5.0f - static_cast<float>(cell.x);
    const Platform::Vector3 screen = camera->WorldToScreenPoint(board->TransformPoint({x, y, 0.0f}));
    return Platform::Vector2{screen.x, screen.y};
}

// The same bot as the headless runs; its gestures on the session's pointer are turned into
// pointer presses, moves and releases at the cells' places on the screen, so the board takes
// them through the player's input (and a panel over the board takes them instead).
class BoardBotInput final : public Platform::IInputSource
{
public:
    explicit BoardBotInput(Platform::Engine& engine) : m_Engine(engine) {}

    void Poll(int64_t frame, int screenHeight, Platform::Input& input) override
    {
        Match::MatchThreeGame* game = PlayerBoard();
        // A retried level may build its board on the lost one's game object: boards are told
        // apart by their serial, not by their address or by having seen the last one end.
        const uint64_t serial = game != nullptr ? game->Context().BoardSerial() : 0;
        if (game != m_Game || serial != m_Serial)
        {
            m_Game = game;
            m_Serial = serial;
            m_Holding = false;
            m_PropCell.reset();
            m_ArmedFrames = 0;
            m_Opened = false;
            if (game != nullptr) ++m_Boards;
            m_Bot = std::make_unique<Match::LevelBot>(m_Boards);
            m_Loser.reset();
            if (game != nullptr && m_Boards == static_cast<uint32_t>(g_LoseBoard))
            {
                Platform::Log::Info("--bot-board: board {0} is played to be lost", m_Boards);
                m_Loser = std::make_unique<LosingBot>();
            }
        }
        if (game == nullptr || game->GameOver() || game->CurrentPeriodName() != "IdlePeriod" || g_BotHeld) return;
        if (!m_Opened)
        {
            // What the board opens on, so a run's log tells one attempt's board from another's.
            m_Opened = true;
            Platform::Log::Info("--bot-board: board {0} opens on {1:016x}", m_Boards,
                                Match::BoardDigest(game->Context()));
        }
        // The script means to tap the screens (a booster, the settings): no new move starts,
        // so the board comes to rest under the tap as it does under a player's hand.
        if (!m_Holding && Platform::ScriptedPress::LastFrame() == frame) return;
        if (ArmedBooster(*game, input)) return;
        Match::SessionPointer& pointer = game->Pointer();
        const Match::SessionPointer kept = pointer;
        if (m_Loser)
            m_Loser->Step(*game);
        else
            m_Bot->Step(*game);
        const Match::SessionPointer wanted = pointer;
        pointer = kept; // the board hears the move through the engine's input only
        if (!wanted.cell) return;
        const std::optional<Platform::Vector2> at = CellOnScreen(*wanted.cell);
        if (!at)
        {
            Platform::Log::Warning("--bot-board: the board is not on the screen; no move made");
            return;
        }
        (void)screenHeight;
        if (wanted.down)
        {
            m_Holding = true;
            input.FeedMouseButton(0, true, *at);
            input.FeedTouch(0, Platform::TouchPhase::Began, *at);
        }
        else if (wanted.up)
        {
            m_Holding = false;
            input.FeedMouseButton(0, false, *at);
            input.FeedTouch(0, Platform::TouchPhase::Ended, *at);
        }
        else
        {
            input.FeedMouseMove(*at);
            if (input.GetMouseButton(0)) input.FeedTouch(0, Platform::TouchPhase::Moved, *at);
        }
    }

private:
    // A booster armed from the bar wants its cell: a player taps one (down and up in place, so
    // the overlay's mask hears a tap too), the hittable cell nearest the board's middle. The
    // shuffle waits for its own button. True while the booster holds the bot.
    bool ArmedBooster(Match::MatchThreeGame& game, Platform::Input& input)
    {
        Match::BoardContext& board = game.Context();
        const Constant::PropType armed = board.UsePropId;
        if (armed == Constant::PropType::None && !m_PropCell) return false;
        if (armed == Constant::PropType::Refresh) return true;
        if (!m_PropCell)
        {
            // The cell is tapped on the overlay, once it has been seen a moment; a guide's
            // booster has no overlay and takes its cell on the board itself.
            const UGUIComponent* ui = Framework::HasUGUI();
            const bool aiming =
                Match::BoardContext::IsGuideUseProp || (ui != nullptr && ui->IsOpenView(UIName::PropMaskPanel));
            m_ArmedFrames = aiming ? m_ArmedFrames + 1 : 0;
            if (m_ArmedFrames < kOverlayReadFrames) return true;
            m_ArmedFrames = 0;
            int best = -1;
            for (int r = 0; r < Match::BoardRows; ++r)
                for (int c = 0; c < Match::BoardCols; ++c)
                {
                    if (!board.IsTileEnable(r, c) || !Match::MatchCoverLogic::CanDestroyByHammer(board, r, c)) continue;
                    const int away =
                        std::abs(2 * r - (Match::BoardRows - 1)) + std::abs(2 * c - (Match::BoardCols - 1));
                    if (best >= 0 && away >= best) continue;
                    best = away;
                    m_PropCell = Match::Int2(r, c);
                }
            const std::optional<Platform::Vector2> at = m_PropCell ? CellOnScreen(*m_PropCell) : std::nullopt;
            if (!at)
            {
                m_PropCell.reset();
                return true;
            }
            Platform::Log::Info("--bot-board: the armed booster {0} is used on ({1}, {2})", static_cast<int>(armed),
                                m_PropCell->x, m_PropCell->y);
            input.FeedMouseButton(0, true, *at);
            input.FeedTouch(0, Platform::TouchPhase::Began, *at);
            return true;
        }
        if (const std::optional<Platform::Vector2> at = CellOnScreen(*m_PropCell))
        {
            input.FeedMouseButton(0, false, *at);
            input.FeedTouch(0, Platform::TouchPhase::Ended, *at);
        }
        m_PropCell.reset();
        return true;
    }

    std::optional<Platform::Vector2> CellOnScreen(Match::Int2 cell) const { return App::CellOnScreen(m_Engine, cell); }

    Platform::Engine& m_Engine;
    Match::MatchThreeGame* m_Game = nullptr;
    std::unique_ptr<Match::LevelBot> m_Bot;
    std::unique_ptr<LosingBot> m_Loser;
    uint64_t m_Serial = 0;
    bool m_Holding = false;                // a gesture of the bot is under way
    std::optional<Match::Int2> m_PropCell; // an armed booster's cell, pressed and not yet let go
    int m_ArmedFrames = 0;                 // frames the armed booster's overlay has been open
    static constexpr int kOverlayReadFrames = 30;
    uint32_t m_Boards = 0;
    bool m_Opened = false; // the board's opening is logged
};
} // namespace

bool ParseDriveOption(const std::vector<std::string>& args, size_t& i, std::string& error)
{
    if (args[i] == "--bot-board")
    {
        g_BotBoard = true;
        return true;
    }
    if (args[i] == "--board-by-taps")
    {
        g_BotBoard = true;
        g_TapsOnly = true;
        return true;
    }
    if (args[i] != "--bot-board-lose") return false;
    int board = 0;
    if (i + 1 < args.size())
    {
        const std::string& v = args[i + 1];
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), board);
        if (ec != std::errc() || end != v.data() + v.size()) board = 0;
    }
    if (board < 1)
    {
        error = "--bot-board-lose needs the number of the board to lose (1 for the first)";
        return true;
    }
    ++i;
    g_BotBoard = true;
    g_LoseBoard = board;
    return true;
}

bool PressKeptFromBoard(Platform::Engine& engine)
{
    static bool throughOverlay = false;
    const Platform::Input& input = engine.GetInput();
    if (input.PointerDown())
    {
        const Platform::SceneObject* hit = engine.Pointer().TapTargetAt(input.PointerPosition());
        throughOverlay = hit != nullptr && Platform::UiInspect::PathMatches(hit->Path(), kAimingOverlayMask);
    }
    return engine.Pointer().PressOverUi() && !throughOverlay;
}

bool BotBoard()
{
    return g_BotBoard;
}

void HoldBoardBot(bool held)
{
    g_BotHeld = held;
}

void WireDrive(Platform::Engine& engine)
{
    if (g_Wired) return;
    g_Wired = true;
    g_Engine = &engine;
    if (engine.Dump().IsOpen()) engine.AddInputSource(std::make_unique<PanelWatch>());
    if (g_BotBoard && !g_TapsOnly) engine.AddInputSource(std::make_unique<BoardBotInput>(engine));
    // A script's tap on a board cell lands where the player's board draws that cell.
    Platform::ScriptedInputSeams seams;
    seams.cellOnScreen = [&engine](int row, int column) -> std::optional<Platform::Vector2>
    {
        if (PlayerBoard() == nullptr || !Match::BoardContext::IsCoordInRange(row, column)) return std::nullopt;
        return CellOnScreen(engine, Match::Int2(row, column));
    };
    Platform::ScriptedInputSource::InstallSeams(std::move(seams));
    Platform::SeamAudit::RegisterTable([]() -> const Platform::ScriptedInputSeams&
                                       { return Platform::ScriptedInputSource::Seams(); });
}
} // namespace Orvik::App
