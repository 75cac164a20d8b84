#pragma once
// Driving the game from outside as a player does: panel changes into the --ui-dump file, and
// --bot-board, a stand-in player for the boards of the level flow that drags the pieces
// through the engine's pointer (the rest of the screens stay the input script's).

#include <cstddef>
#include <string>
#include <vector>

namespace Platform
{
class Engine;
}

namespace Orvik::App
{
// "--bot-board", and "--bot-board-lose N" (the bot too, but the run's Nth board is played to be
// lost, for the fail chain), and "--board-by-taps" (the boards take the pointer as under
// --bot-board, but no bot plays them: only the script's taps); true when args[i] is one of the
// options here (error set when its value is bad).
bool ParseDriveOption(const std::vector<std::string>& args, size_t& i, std::string& error);
bool BotBoard();
// Keeps the board bot's hands off the boards (a screenshot of a board as it opens, before the
// first move), or gives them back.
void HoldBoardBot(bool held);
// Panel open and close lines into --ui-dump, and the board bot's input.
void WireDrive(Platform::Engine& engine);
// Whether the press held now (or let go this frame) is kept from the board: one that began on
// the HUD or a panel. A press on the aiming overlay's mask reaches the board as well (its cell
// is the armed booster's target), while the mask takes the tap as its own close.
bool PressKeptFromBoard(Platform::Engine& engine);
} // namespace Orvik::App
