#pragma once
// "beginLevel" and "endLevel": the level allowed, lives spent and given back, boosters
// spent, and the live events riding on a won level.

#include "localserver/Message.h"

namespace Orvik::LocalServer
{
class C2X_StartLevel final : public TypedMessage<Communication::BeginLevelRequestBean>
{
protected:
    const char* Name() const override { return "C2X_StartLevel"; }
    MessageAnswer Answer(const Communication::BeginLevelRequestBean& request, MessageContext& context) override;
};

class C2X_EndLevel final : public TypedMessage<Communication::EndLevelRequestBean>
{
protected:
    const char* Name() const override { return "C2X_EndLevel"; }
    MessageAnswer Answer(const Communication::EndLevelRequestBean& request, MessageContext& context) override;

private:
    void SetPushData(const Communication::RecordArray<Communication::LevelPieceRef>& levelPieceRefs,
                     MessageContext& context);
    void SetMatchPassData(const Communication::RecordArray<Communication::ActivityDataRef>& activityDataRefs,
                          MessageContext& context);
    void SetTurnPlateData(int32_t msgDay, int32_t msgIncrSpinNum, int32_t gameState, MessageContext& context);
    void SetIslandLeagueData(int32_t msgIslandLeagueAddNum, MessageContext& context);
};

// The level may be played: the next normal level, or the league level being played (the
// client's league model's, or the next of the stored round that runs at nowMs).
bool LevelAccepted(int32_t levelId, const ServerModel& model, const ServerWorld& world, int64_t nowMs);
// The level id names a mini-game's level for this request (mini-game and main level ids
// overlap).
bool IsMiniGameRequest(int32_t levelId, const ServerModel& model, const ServerWorld& world, int64_t nowMs);
// One life per 1800 s since UTime up to the maximum, the started period kept. The period
// count, negative when the clock went back (then nothing changes).
int64_t RegenerateLives(ServerUserInfo& user, int32_t maxEnergy, int64_t nowMs);
} // namespace Orvik::LocalServer
