#pragma once
// Town progress: "finishTask", "chapterReward", "sign", "miniGame", "clearBot".

#include "localserver/Message.h"

namespace Orvik::LocalServer
{
ORVIK_LOCAL_HANDLER(C2X_TaskFinish, FinishTaskRequestBean)
ORVIK_LOCAL_HANDLER(C2X_ChapterReward, ChapterRewardRequestBean)
ORVIK_LOCAL_HANDLER(C2X_SignReward, SignRequestBean)
ORVIK_LOCAL_HANDLER(C2X_MiniGame, MiniGameRequestBean)
ORVIK_LOCAL_HANDLER(C2X_ClearBot, ClearBotRequestBean)
} // namespace Orvik::LocalServer
