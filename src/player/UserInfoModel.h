#pragma once
// The player's own record, as far as the level phases need it today: whether the player
// is inside a level. Panels and tutorials behave differently while isEnterGame is set;
// isEnterGame1 is the same mark that the town's main screen clears after its entry
// animation. Lives for the process; main thread only.

namespace Orvik
{
class UserInfoModel
{
public:
    static UserInfoModel& Instance();

    bool isEnterGame = false;
    bool isEnterGame1 = false;

    // Logout: the player is no longer anywhere.
    void Clear()
    {
        isEnterGame = false;
        isEnterGame1 = false;
    }
};
} // namespace Orvik
