#pragma once
// Plugs the tasks and conditions into the layers below: the condition service's table
// rows and basic checkers' sources, the task and cutscene checkers, the town's task and
// chapter questions, the chapter split the tables read, the pop-up and update checks and
// the start scene's condition start. Called once by the composition root.

namespace Orvik::Quest
{
void InstallQuestServices();
void UninstallQuestServices();
} // namespace Orvik::Quest
