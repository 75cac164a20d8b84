#pragma once
// A framework with the shipped task, chapter, condition and unlock tables loaded, the quest
// services installed, a fresh player and the task requests answered by the test.

#include "net/protocol/records/TaskBeans.h"
#include "support/frame/FrameworkFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing
{
class QuestFixture : public FrameworkFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    void LoadShippedTable(const std::string& name);
    // The login snapshot: chapter, split, finished ids, status.
    void Login(int chapter, int split, const std::vector<int>& finished, int status = 0);

    // Requests as the model sent them, and how the next ones are answered (0: success).
    std::vector<Orvik::Communication::FinishTaskRequestBean> finishRequests;
    std::vector<Orvik::Communication::ChapterRewardRequestBean> chapterRequests;
    int answerCode = 0;
    bool holdAnswers = false; // keep the answers for the test to run
    std::vector<std::function<void()>> heldAnswers;
};
} // namespace Testing
