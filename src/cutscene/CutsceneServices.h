#pragma once
// Hands the cutscene runner to the layers below it: the task panel plays a finished task's
// story through it, the cutscene-playing condition reads its story id, and the developer
// console prints its state. The app root installs this after the quest services.

namespace Drama
{
void InstallCutsceneServices();
void UninstallCutsceneServices();
} // namespace Drama
