# The coins of a won level (by difficulty), of each special piece the bonus turns into coins and
# the most the bonus adds are rows of the Basic table (content/tables/Basic.txt, keys level_win_coin_* and
# level_bonus_coin_*). The board, the client and both servers count them on their own, so the
# rows are compiled into one generated header (gen/config/LevelRewardCoins.h) at configure
# time; an edit of the table reconfigures. A missing or malformed row stops the configure.
set(ORVIK_REWARD_TABLE "${ORVIK_CONTENT_DIR}/tables/Basic.txt")
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ORVIK_REWARD_TABLE}")
endif()
file(STRINGS "${ORVIK_REWARD_TABLE}" reward_lines ENCODING UTF-8)
# table key, then the constant's name in the header
set(reward_rows
  level_win_coin_normal WinNormal
  level_win_coin_hard WinHard
  level_win_coin_superhard WinSuperHard
  level_bonus_coin_plane BonusPlane
  level_bonus_coin_rowcol BonusRowCol
  level_bonus_coin_square BonusSquare
  level_bonus_coin_magnet BonusMagnet
  level_bonus_coin_cap BonusCap)
set(reward_body "")
list(LENGTH reward_rows reward_count)
math(EXPR reward_last "${reward_count} - 1")
foreach(i RANGE 0 ${reward_last} 2)
  math(EXPR j "${i} + 1")
  list(GET reward_rows ${i} key)
  list(GET reward_rows ${j} name)
  set(value "")
  foreach(line IN LISTS reward_lines)
    if(line MATCHES "^\t[0-9]+\t${key}\t([^\t]*)")
      set(value "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT value MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${ORVIK_REWARD_TABLE}: the row ${key} is missing or not a count of coins (\"${value}\")")
  endif()
  string(APPEND reward_body "inline constexpr int32_t ${name} = ${value}; // ${key}\n")
endforeach()
set(reward_header "#pragma once
// Written from content/tables/Basic.txt by cmake/LevelRewards.cmake; edit the table, not this.

#include <cstdint>

namespace Orvik::Constant::LevelRewardCoins
{
${reward_body}} // namespace Orvik::Constant::LevelRewardCoins
")
# file(CONFIGURE) leaves an unchanged file alone, so nothing recompiles needlessly
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/gen/config/LevelRewardCoins.h" CONTENT "${reward_header}" @ONLY)
