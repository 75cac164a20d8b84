#pragma once
// What the task panel's roles, pictures and dramas tabs show, apart from their widgets:
// which tabs are locked (a system condition each), their red points, the roles and pictures
// in their order with their locks, and the dramas tab's progress towards the next cutscene.

#include <vector>

namespace Orvik
{
class DRDrama;
class DRPhoto;
class DRRoletaskinfo;

namespace TaskPanelTabs
{
enum class Tab
{
    Tasks = 0,
    Roles = 1,
    Photos = 2,
    Dramas = 3,
};

// Tab 0 is never locked; tabs 1 to 3 until their System row's condition list holds.
bool IsLocked(int tab);
// Tabs 1 to 3: unlocked and holding something new (the role, picture or cutscene markers).
bool RedPoint(int tab);

std::vector<const DRRoletaskinfo*> RoleRows(); // by TaskOrder
std::vector<const DRPhoto*> PhotoRows();       // by PhotoOrder
// A role or picture is shown once its task is done (the task condition).
bool IsUnlockedByTask(int taskId);

struct DramaProgress
{
    int done = 0;     // main tasks finished, all chapters
    int next = 0;     // the threshold of the first locked cutscene; 0 when none is locked
    int prev = 0;     // the threshold of the cutscene before it
    int page = 0;     // its chapter - 1 (0 when none is locked)
    int position = 0; // its place in its chapter
    int BarMax() const { return (next != 0 ? next : done) - prev; }
    int BarValue() const { return done - prev; }
};
// The finished main tasks a cutscene row needs: those of the earlier chapters and its TaskNum.
int Threshold(const DRDrama& row);
DramaProgress GetDramaProgress();
// A cutscene row can be replayed: progress has reached it and it is not marked new.
bool IsDramaPlayable(const DRDrama& row, int done);
} // namespace TaskPanelTabs
} // namespace Orvik
