#pragma once
// The stand-in's rules are the local server's: each request goes through the same pure
// handler entry as an offline request, on the player's own state kept by the stand-in (one
// JSON object with the state's nine parts). What only a server does is added here: "syncEnd"
// the mailbox's "mailList" and "mailDetail" (online only), and the debug commands of "gm"
// (the stand-in refuses "gm" itself in production).

#include "gameserver/GameServerRules.h"
#include "gameserver/ServerRule.h"
#include "gameserver/StoreReceipt.h"
#include "localserver/ServerModel.h"

#include <memory>
#include <mutex>

namespace Orvik::LocalServer
{
class ServerWorld;
}
namespace Orvik::Communication
{
struct OrderRequestBean;
}

namespace Orvik::GameServer
{
class LocalServerRules final : public IGameServerRules
{
public:
    // world: the rows and models the rules read; borrowed when not owned.
    explicit LocalServerRules(std::unique_ptr<LocalServer::ServerWorld> world);
    ~LocalServerRules() override;

    std::string NewPlayerState(const RuleContext& context) override;
    std::optional<RuleAnswer> Handle(const std::string& method, const TypedRequest& request, std::string& state,
                                     const RuleContext& context) override;
    // The world is read one request at a time here; the state's text outside that lock.
    bool LocksItself() const override { return true; }

    // The state text and the model, both ways; a part that does not read starts from its default.
    LocalServer::ServerModel ModelOf(const std::string& state, const RuleContext& context) const;
    static std::string TextOf(const LocalServer::ServerModel& model);
    // The store whose receipts "order" takes; none: every order is refused.
    void SetStoreVerifier(std::shared_ptr<const StoreReceiptVerifier> verifier);

private:
    void FillDefaults(LocalServer::ServerModel& model, const RuleContext& context) const;
    std::optional<RuleAnswer> Apply(const std::string& method, const TypedRequest& request,
                                    LocalServer::ServerModel& model, const RuleContext& context);
    // The game server's own answer; none: the device's handler answers.
    std::optional<RuleAnswer> OwnRule(ServerRule rule, const std::string& method, const TypedRequest& request,
                                      LocalServer::ServerModel& model, LocalServer::ServerWorld& world,
                                      const RuleContext& context);
    RuleAnswer Order(const TypedRequest& request, LocalServer::ServerModel& model, LocalServer::ServerWorld& world,
                     const RuleContext& context);
    RuleAnswer Mail(const std::string& method, const TypedRequest& request, LocalServer::ServerModel& model);
    RuleAnswer Gm(const TypedRequest& request, LocalServer::ServerModel& model, const RuleContext& context);
    // The order's receipt when it is the store's, for this player and product.
    std::optional<StoreReceipt> CheckedReceipt(const Communication::OrderRequestBean& order,
                                               const LocalServer::ServerModel& model, const RuleContext& context) const;

    std::unique_ptr<LocalServer::ServerWorld> m_World;
    std::shared_ptr<const StoreReceiptVerifier> m_StoreVerifier;
    mutable std::mutex m_WorldMutex; // the world and the verifier: one request at a time
};
} // namespace Orvik::GameServer
