/*
 * Stamps each command at construction with a serial from one process-wide counter.
 */
#include "match/model/BoardCommand.h"

#include <atomic>

namespace Orvik::Match
{

namespace
{
std::atomic<uint64_t> s_NextSerial{1};
}

IBoardCommand::IBoardCommand() : serial(s_NextSerial.fetch_add(1)) {}

} // namespace Orvik::Match
