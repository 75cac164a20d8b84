#pragma once
// The level helpers of the cooking mini-game. Unlike a normal level: no lives are tested or
// spent, no booster is chosen, out of moves and no match open nothing, the coins won are the
// mini-game's own coin reward, and the won panel marks the mini-game complete. The target
// progress drives the kitchen animation, whose end lets the board report the win.

#include "level/LevelHelperBase.h"
#include "level/minigame/CookAnimModel.h"
#include "level/minigame/MiniGameModel.h"

#include <memory>

namespace Orvik::Match
{
class BoardContext;
}

namespace Orvik::Level
{

// Makes the animation model of a mini-game kind; nothing for a kind without one.
class MiniGameCreate
{
public:
    using StageFactory = std::function<std::shared_ptr<ICookStage>()>;
    static std::unique_ptr<MiniGameAniModelBase> CreateMiniGameAniModelByType(MiniGameType type,
                                                                              CookAnimModel::IconPos iconPos = nullptr);
    // The stage the cooking model draws on (the app's kitchen).
    static void SetStageFactory(StageFactory factory);
    static bool HasStageFactory();
};

class MiniGameLevelHelperBase : public LevelHelperBase
{
public:
    explicit MiniGameLevelHelperBase(const LevelServices& services) : LevelHelperBase(services) {}

    void LoadAssets() override;
    std::vector<std::string> GetDependsAssets() override;
    LevelHelperType GetHelperType() const override { return LevelHelperType::None; }
    int GetSceneId() const override { return 5; }
    void Release() override { UnsubscribeAllEvent(); }
    void Init() override;
    void InitEvent() override;
    void SetCurrentLevelInfo(Platform::EventSender sender, const Platform::EventArgsBase& e) override;
    void EnterGame(Platform::EventSender sender, const Platform::EventArgsBase& e) override;
    void SendEnterGameToService(const void* sender, bool isChangeScene, std::function<void()> successAction) override;
    void OpenTryAgainPanel() override { Reset(); }
    void Move(int index1, int index2) override { ++levelMoveCount; }

    virtual MiniGameType GetMiniGameAnimType() const { return MiniGameType::None; }
    virtual void BuildBoardBG(Platform::SceneObject* parent);
    virtual void OpenGameUI(Match::BoardContext& context);
    virtual Match::Vector3 GetTargetUIPos(LevelTargetType type) const { return {}; }
    virtual void MiniGameAnimFinish();

    void StartLevelTrack();
    void EndLevelTrack(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void EndLevelTrack(int result);
    // The screens' analytics; each names the current mini-game.
    static void ClickEntrancePlayTrack(ILevelAnalytics* analytics);
    static void EnterMainTrack(ILevelAnalytics* analytics);
    static void CloseMainTrack(ILevelAnalytics* analytics);
    static void ClickMainPlayTrack(ILevelAnalytics* analytics);
    static void ClickMainSkipTrack(ILevelAnalytics* analytics);
    static std::string EnterCountKey(int miniGameId) { return "g_miniGame_id" + std::to_string(miniGameId); }

    double _gameStartTime = 0.0;
    std::unique_ptr<MiniGameAniModelBase> MiniGameAniModel;
    int levelMoveCount = 0;
    std::vector<MiniGameProgress> _miniGameProgresses;

protected:
    bool IsGame() const;
    int64_t Now() const;
    double EngineSeconds() const { return static_cast<double>(Now()) / 1000.0; }
    void FireQueued(Platform::EventArgsPtr e);
    void FireNow(Platform::EventArgsPtr e);
    void SendBegin(const Communication::BeginLevelRequestBean& request, const void* sender, bool isChangeScene,
                   bool actionFirst, std::function<void()> successAction);
    static void ScreenTrack(ILevelAnalytics* analytics, const char* action);

    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

class CookGameLevelHelper final : public MiniGameLevelHelperBase
{
public:
    explicit CookGameLevelHelper(const LevelServices& services) : MiniGameLevelHelperBase(services) {}

    LevelHelperType GetHelperType() const override { return LevelHelperType::Cooking; }
    MiniGameType GetMiniGameAnimType() const override { return MiniGameType::Cook; }
    void OpenStartLevelPanel() override;
    void SendEnterGameToService(const void* sender, bool isChangeScene, std::function<void()> successAction) override;
    void OpenPassLevelPanel() override;
    void QuitAndSuccessGameToService(int gameState, int coin, std::function<void()> successAction) override;
    void OpenGameUI(Match::BoardContext& context) override;
    Match::Vector3 GetTargetUIPos(LevelTargetType type) const override;
};

// The pool's helper classes with the cooking helper after the normal levels' one.
std::vector<std::function<std::shared_ptr<LevelHelperBase>(const LevelServices&)>> MiniGameFactories();

} // namespace Orvik::Level
