/*
 * Answers the level helpers' screen requests by fetching the framework's components anew on each
 * call. Panel opens all end in OpenUIThen, which turns the text names into enum values, and the
 * head and win animations go to the GameView presenter. Without the UI component, opens and
 * animations do nothing and the open check reads false.
 */
#include "level/UGUILevelScreens.h"

#include "frame/core/Framework.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "frame/sound/SoundExtension.h"
#include "frame/timer/TimerMgr.h"
#include "level/minigame/MiniGameViewPresenter.h"
#include "level/panels/hud/GameViewPresenter.h"
#include "match/session/LevelHelperBridge.h"
#include "platform/core/Log.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UINameTables.h"

namespace Orvik::Level
{

namespace
{
// The match is exact and case-sensitive. Any other text, such as "Panel", "tips" or an empty
// string, lands on the Panel layer.
UIConfig::UILayer LayerOf(const std::string& layer)
{
    if (layer == "UI") return UIConfig::UILayer::UI;
    if (layer == "Tips") return UIConfig::UILayer::Tips;
    if (layer == "Guide") return UIConfig::UILayer::Guide;
    if (layer == "Effect") return UIConfig::UILayer::Effect;
    return UIConfig::UILayer::Panel;
}
} // namespace

void UGUILevelScreens::OpenUI(const std::string& uiName, const std::string& layer, std::any data)
{
    OpenUIThen(uiName, layer, std::move(data), {});
}

// Both early returns drop the opened callback without calling it, so a caller must not rely on it
// always running. Without a UI component the return comes before the name check, and no error is
// logged.
void UGUILevelScreens::OpenUIThen(const std::string& uiName, const std::string& layer, std::any data,
                                  std::function<void()> opened)
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (!ui) return;
    const UIName name = UguiIHelp::GetUIEnumByString(uiName);
    if (name == UIName::None)
    {
        Platform::Log::Error("level screens: no panel named \"{0}\"; nothing opens", uiName);
        return;
    }
    ui->OpenUI(name, LayerOf(layer), std::move(opened), std::move(data));
}

bool UGUILevelScreens::IsGameViewOpen() const
{
    const UGUIComponent* ui = Framework::HasUGUI();
    return ui && ui->IsOpenView(UIName::GameView);
}

void UGUILevelScreens::LoadingToMatch()
{
    SceneLoadingUtility::LoadingToMatch();
}

void UGUILevelScreens::LoadingToTown()
{
    SceneLoadingUtility::LoadingToTown();
}

void UGUILevelScreens::PlayUISound(int id)
{
    // The level's interface sounds are rows of the sound table, as on every other screen; the
    // framework's UI-sound table ships empty.
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}

void UGUILevelScreens::SetTimeout(float seconds, std::function<void()> action)
{
    TimerMgr::SetTimeout(std::move(action), seconds);
}

// Without the localization component the key itself is shown.
std::string UGUILevelScreens::LocalizedText(const std::string& key) const
{
    const Platform::LocalizationComponent* text = Framework::HasLocalization();
    return text ? text->GetString(key) : key;
}

// The mini-game view is asked first, so its position wins if both views are open.
Match::Vector3 UGUILevelScreens::GetTargetPos(Constant::LevelTargetType type) const
{
    const UGUIComponent* ui = Framework::HasUGUI();
    if (ui && ui->IsOpenView(UIName::MiniGameView)) return MiniGameViewPresenter::GetTargetPos(type);
    // The level HUD's goal icons, where the collected pieces fly.
    if (ui && ui->IsOpenView(UIName::GameView))
    {
        const GameViewTargets::Position at = GameViewPresenter::GetTargetPos(type);
        return {at[0], at[1], at[2]};
    }
    return {};
}

void UGUILevelScreens::PlayPassLevelAnimation()
{
    UGUIComponent* ui = Framework::HasUGUI();
    // The presenter can be null as well as the component; either way the animation is skipped.
    if (auto* hud = ui ? ui->GetUIPresenter<GameViewPresenter>(UIName::GameView) : nullptr)
        hud->PlayPassLevelAnimation();
}

void UGUILevelScreens::StopHeadAnimation()
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (auto* hud = ui ? ui->GetUIPresenter<GameViewPresenter>(UIName::GameView) : nullptr) hud->FreezeHead();
}

// Match:: picks the session's bridge, not the Level class of the same name. The flag is unnamed
// because it is not used.
void UGUILevelScreens::BuildBoardBG(Platform::SceneObject* parent, bool)
{
    // The board draws its background through the builder the composition registered, which
    // reads the island league's state itself.
    Match::LevelHelperBridge::BuildBoardBG(parent);
}

} // namespace Orvik::Level
