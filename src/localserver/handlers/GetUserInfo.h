#pragma once
// "init" answered on the device: the same answer record the game server sends, built
// from the local state.

#include "localserver/Message.h"

namespace Orvik::LocalServer
{
class C2X_GetUserInfo final : public TypedMessage<Communication::InitRequestBean>
{
protected:
    const char* Name() const override { return "C2X_GetUserInfo"; }
    MessageAnswer Answer(const Communication::InitRequestBean& request, MessageContext& context) override;
};

// The answer alone; also fills what the state lacks (parts, activity entries, bot record).
Communication::InitResponseBean BuildInitResponse(MessageContext& context);
} // namespace Orvik::LocalServer
