/*
 * Fills three slots of the task seam table: the head unlock goes to the settings model, the two
 * requests go to the server protocol. Callers learn only success or an error code, since the
 * answer bodies are dropped.
 */
#include "app/QuestComposition.h"

#include "frame/core/Framework.h"
#include "hud/setting/SettingModel.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "quest/tasks/TaskSeams.h"

namespace Orvik::App
{

void WireQuestSeams()
{
    // Works on a copy of the installed table and installs it again at the end, so slots not
    // assigned here keep what they held.
    TaskSeams seams = TaskSeams::Current();
    seams.unlockHeadToServer = [](const std::string& description, int taskId)
    { SettingModel::Instance().UnlockHeadToServer(description, taskId); };
    // Without a connection the request fails at once, so the panel shows the failure.
    seams.sendFinish =
        [](const Communication::FinishTaskRequestBean& request, TaskSeams::Done done, TaskSeams::Failed failed)
    {
        if (Framework::HasCommunication() == nullptr) return failed(-1);
        Communication::ProtocolFacade::FinishTask(
            request, [done](const Communication::FinishTaskResponseBean&) { done(); }, failed);
    };
    seams.sendChapterReward =
        [](const Communication::ChapterRewardRequestBean& request, TaskSeams::Done done, TaskSeams::Failed failed)
    {
        if (Framework::HasCommunication() == nullptr) return failed(-1);
        Communication::ProtocolFacade::ChapterReward(
            request, [done](const Communication::ChapterRewardResponseBean&) { done(); }, failed);
    };
    TaskSeams::Install(std::move(seams));
}

} // namespace Orvik::App
