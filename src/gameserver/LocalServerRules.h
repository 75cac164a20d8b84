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

#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>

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
    // Players whose state as the last request here left it is kept read, at most.
    static constexpr size_t KeptPlayers = 1024;
    // Off: every request reads its state's text afresh (what the kept states are checked against).
    void KeepStates(bool keep);
    // The store whose receipts "order" takes; none: every order is refused.
    void SetStoreVerifier(std::shared_ptr<const StoreReceiptVerifier> verifier);

private:
    static constexpr size_t PartCount = 9;
    // A player's state as this process last wrote it: its text, its parts read and each part's
    // own text (empty: not known), so the next request of the same text neither reads the text
    // again nor writes the parts it leaves as they were.
    struct KeptState
    {
        std::string text;
        LocalServer::ServerModel model;
        std::array<std::string, PartCount> parts;
    };
    // The kept state of a player when its text is `text`; none otherwise (taken out meanwhile).
    std::unique_ptr<KeptState> TakeKept(int64_t playerId, const std::string& text);
    void Keep(int64_t playerId, std::unique_ptr<KeptState> kept);
    // The text of a model; parts equal to `before`'s take its texts over. Fills `parts`.
    static std::string TextOf(const LocalServer::ServerModel& model, KeptState* before,
                              std::array<std::string, PartCount>& parts);

    void FillDefaults(LocalServer::ServerModel& model, const RuleContext& context) const;
    // A new player's state; the world's lock is held.
    LocalServer::ServerModel NewPlayerModel(const RuleContext& context) const;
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
    std::mutex m_KeptMutex;
    std::unordered_map<int64_t, std::unique_ptr<KeptState>> m_Kept;
    bool m_KeepStates = true;
};
} // namespace Orvik::GameServer
