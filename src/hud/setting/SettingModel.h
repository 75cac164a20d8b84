#pragma once
// The rules of the player's avatars (heads): which heads exist (the Heads table, copied at
// first use, so it must come after the tables load), whether one is unlocked, the unlock
// requests, the sprite of a head and the red dot of a newly unlocked head not looked at yet.
// It holds no player state: owned and current heads are the user model's, seen marks the
// per-player settings'.

#include "frame/core/Singleton.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orvik
{
struct HeadRow // a Heads row, in table order
{
    int32_t Id = 0;
    std::string Head;
    std::string Name;
    std::string Description; // portrait sprite of a task-unlocked head
    std::string Unlock;      // decimal task id; empty: always available
};

class SettingModel final : public Singleton<SettingModel>
{
public:
    SettingModel();

    bool CheckHeadItemUnlock(const std::string& head) const;
    void UnlockHeadToServer(const std::string& icon, int taskId);
    void SyncHeadInfoToServer();
    bool GetRedPointState() const;
    std::string GetHeadIconName(const std::string& head);

    const std::vector<HeadRow>& Rows() const { return dRHeads; }
    // The owned list's entry as a head id: a bare number N stands for "head" followed by N.
    static std::string HeadIdOf(const std::string& entry);

    // Replaces the condition service's task check (true when the task, its decimal id, is
    // finished or belongs to an earlier chapter). Unset: the condition service answers.
    static void SetTaskCheck(std::function<bool(const std::string& taskId)> check);
    // Seam for the unlock request (the protocol facade unless a test replaces it); done is
    // called with true on success.
    static void SetUnlockSender(std::function<void(const std::string& head, std::function<void(bool)> done)> send);

private:
    void SendUnlock(const std::string& head);

    std::vector<HeadRow> dRHeads;
    std::map<std::string, std::string> HeadIconMap;
};
} // namespace Orvik
