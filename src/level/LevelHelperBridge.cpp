/*
 * Keeps one current level helper and passes the game's calls on to it. Start fetches that helper
 * from LevelHelperPool, already initialised, and a won level puts it back there through the
 * callback built in QuitAndSuccessGame. The slot itself is not cleared by a win, so counters and
 * bonus coins stay readable until the next Start. Access to the helper goes through Need, so a
 * call made before Start, or after a Start that found no helper, ends in a log line and a default
 * value.
 */
#include "level/LevelHelperBridge.h"

#include "level/LevelHelperPool.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"

namespace Orvik::Level
{

namespace
{
std::unique_ptr<LevelHelperBridge>& Slot()
{
    static std::unique_ptr<LevelHelperBridge> bridge;
    return bridge;
}
} // namespace

LevelHelperBridge& LevelHelperBridge::Instance()
{
    if (!Slot()) Slot() = std::make_unique<LevelHelperBridge>();
    return *Slot();
}

// No helper yet: the proxies answer as none registered (no background, no guide, every tile).
LevelHelperBridge::LevelHelperBridge()
{
    proxyGetBoardBG = [](Platform::SceneObject*) {};
    proxyIsGuideState = [] { return false; };
    proxyIsTileCanClick = [](const Match::Int2&) { return true; };
    proxyOpenGameUI = [](Match::BoardContext&) {};
    proxyGetTargetUIPos = [](LevelTargetType) { return Match::Vector3{}; };
    // The registered lambda holds a bare this, so the destructor has to take the entry out again
    // before the object goes.
    Platform::SeamAudit::RegisterTable([this]() -> const LevelHelperBridge& { return *this; });
}

LevelHelperBridge::~LevelHelperBridge()
{
    Platform::SeamAudit::Unregister(SeamTableName);
}

// References and Current() pointers obtained earlier dangle after this. The next Instance() builds
// a new bridge with no helper and the default proxies.
void LevelHelperBridge::DestroyInstance()
{
    Slot().reset();
}

LevelHelperBase* LevelHelperBridge::Need() const
{
    if (!levelHelper) Platform::Log::Error("Not");
    return levelHelper.get();
}

void LevelHelperBridge::Start(LevelHelperType type)
{
    // Release has to come before the fetch: the pool may return this very object and runs its Init
    // during the fetch, so a later Release would drop the subscriptions of the new level.
    if (levelHelper) levelHelper->Release();
    // Null when no factory makes this kind; the old helper is let go all the same.
    levelHelper = LevelHelperPool::Instance().GetLevelHelpByType(type);
}

void LevelHelperBridge::OpenStartLevelPanel(LevelHelperType type)
{
    Start(type);
    Forward([](LevelHelperBase& h) { h.OpenStartLevelPanel(); });
}

LevelHelperType LevelHelperBridge::GetLevelHelpType() const
{
    const LevelHelperBase* h = Need();
    return h ? h->GetHelperType() : LevelHelperType::None;
}

int LevelHelperBridge::GetSceneId() const
{
    const LevelHelperBase* h = Need();
    return h ? h->GetSceneId() : 0;
}

void LevelHelperBridge::LoadAssets()
{
    Forward([](LevelHelperBase& h) { h.LoadAssets(); });
}

void LevelHelperBridge::SendEnterGameToService(const void* sender, bool isChangeScene,
                                               std::function<void()> successAction)
{
    // Forward runs the lambda at most once, which is what allows moving the callback out of the
    // capture. With no helper the callback is dropped without being called.
    Forward([&](LevelHelperBase& h) { h.SendEnterGameToService(sender, isChangeScene, std::move(successAction)); });
}

void LevelHelperBridge::QuitAndSuccessGame(int gameState, int coin, std::function<void()> successAction)
{
    LevelHelperBase* h = Need();
    if (!h) return;
    // The helper named here is the one that ends the level, even if another starts meanwhile.
    std::weak_ptr<LevelHelperBase> ending = levelHelper;
    // The closure holds the helper weakly, so a pending answer does not keep it alive. The
    // caller's action runs first and may itself call Start; if that destroyed the ended helper,
    // lock gives null and nothing is pooled.
    h->QuitAndSuccessGameToService(gameState, coin,
                                   [gameState, ending, action = std::move(successAction)]
                                   {
                                       if (action) action();
                                       auto helper = ending.lock();
                                       if (gameState == 0 && helper)
                                           LevelHelperPool::Instance().ReleaseHelper(helper->GetHelperType(), helper);
                                   });
}

void LevelHelperBridge::BuyPropItem(int propId, int goodId, int num, std::function<void()> successAction,
                                    std::function<void(bool)> failedAction)
{
    // With no helper neither callback runs; UsePropItem differs in that it calls failedAction.
    Forward([&](LevelHelperBase& h)
            { h.BuyPropItemToService(propId, goodId, num, std::move(successAction), std::move(failedAction)); });
}

void LevelHelperBridge::UsePropItem(const std::vector<int>& items, std::function<void()> successAction,
                                    std::function<void()> failedAction)
{
    if (LevelHelperBase* h = Need())
        h->UsePropItemToService(items, std::move(successAction), std::move(failedAction));
    else if (failedAction)
        failedAction(); // no level to use them in
}

void LevelHelperBridge::ReBackItem(const std::vector<ExploderType>& kinds)
{
    Forward([&](LevelHelperBase& h) { h.ReBackItem(kinds); });
}

int LevelHelperBridge::GetPropsDicCount() const
{
    const LevelHelperBase* h = Need();
    return h ? h->GetPropsDicCount() : 0;
}

int LevelHelperBridge::GetFirstBuffNum() const
{
    LevelHelperBase* h = Need();
    return h ? h->GetFirstBuffNum() : 0;
}

// Answers true once per setting of the helper's flag, and sets it only on success, so a refused
// call can be repeated. With one booster chosen and a guide running it answers false; once the
// guide has ended, true; after that, false again.
bool LevelHelperBridge::CheckCanEnterFirstProps()
{
    LevelHelperBase* h = Need();
    if (!h) return false;
    if (h->GetPropsDicCount() < 1 && h->GetFirstBuffNum() < 1) return false;
    if (SEAM(*this, guideRunning).Or(false)) return false;
    if (h->IsEnterFirstProps) return false;
    h->IsEnterFirstProps = true;
    return true;
}

// Each getter shares its name with the helper field it reads. With no helper it gives 0 or false,
// which can differ from a new helper's value: TryAgainCount starts at -1 there.
#define ORVIK_BRIDGE_FIELD(Type, Name)                                                                                 \
    Type LevelHelperBridge::Name() const                                                                               \
    {                                                                                                                  \
        const LevelHelperBase* h = Need();                                                                             \
        return h ? h->Name : Type{};                                                                                   \
    }
ORVIK_BRIDGE_FIELD(int, TryAgainCount)
ORVIK_BRIDGE_FIELD(int, TryAgainCountNoAD)
ORVIK_BRIDGE_FIELD(bool, AdvertisingIsHave)
ORVIK_BRIDGE_FIELD(int, BonusCoin)
ORVIK_BRIDGE_FIELD(int, BonusTaskCoin)
ORVIK_BRIDGE_FIELD(int, LastLevel)
#undef ORVIK_BRIDGE_FIELD

} // namespace Orvik::Level
