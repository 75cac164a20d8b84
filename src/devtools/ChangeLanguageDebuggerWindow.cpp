/*
 * Draws a small window with three language buttons and carries out the choice in two stages. A
 * press sets the language, stores its name and raises a flag; the next update lowers the flag and
 * runs the restart callback, or logs a message if there is none.
 */
#include "devtools/ChangeLanguageDebuggerWindow.h"

#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "platform/core/Log.h"
#include "platform/framework/Language.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"

#include <imgui.h>
#include <string>

namespace Orvik
{
namespace
{
constexpr const char* ButtonTexts[] = {"Chinese Simplified", "Chinese Traditional", "English"};
// Runs parallel to ButtonTexts: the button's index picks the language, so both lists must keep the
// same order and length.
constexpr Platform::Language Choices[] = {Platform::Language::ChineseSimplified, Platform::Language::ChineseTraditional,
                                          Platform::Language::English};
} // namespace

void ChangeLanguageDebuggerWindow::Choose(int index)
{
    if (index < 0 || index > 2) return;
    if (Platform::LocalizationComponent* localization = Framework::HasLocalization())
        localization->SetLanguage(Choices[index]);
    SaveLanguage();
}

// Stores the name of the language the component now reports, not the button's. Without a
// localization component nothing is saved and no restart is requested.
void ChangeLanguageDebuggerWindow::SaveLanguage()
{
    Platform::LocalizationComponent* localization = Framework::HasLocalization();
    if (localization == nullptr) return;
    const std::string name(Platform::LanguageName(localization->GetLanguage()));
    // The device-wide key is what start-up reads, so the choice survives the restart it asks for.
    if (Platform::SettingComponent* settings = Framework::HasSetting())
    {
        settings->SetString("Setting.Language", name);
        settings->Save();
    }
    if (PlayerSettingComponent* player = Framework::HasPlayerSetting())
    {
        player->SetString("Setting.Language", name);
        player->Save();
    }
    // Only a flag, because a press arrives in the middle of drawing, between Begin and End; the
    // restart waits for OnUpdate.
    m_NeedRestart = true;
}

void ChangeLanguageDebuggerWindow::OnUpdate(float, float)
{
    if (!m_NeedRestart) return;
    // Lowered before the callback, so one choice restarts once.
    m_NeedRestart = false;
    if (m_Restart)
        m_Restart();
    else
        Platform::Log::Info("language changed; restart the game to load every text again");
}

void ChangeLanguageDebuggerWindow::OnDraw()
{
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // Near the right edge: on a 1920 by 1080 display x is 1490, which leaves 10 beside the 420
    // wide window. Applied once, so the window can be moved afterwards.
    ImGui::SetNextWindowPos(ImVec2(screen.x - 430.0f, screen.y * 0.62f - 130.0f), ImGuiCond_Once);
    ImGui::SetNextWindowSize(ImVec2(420.0f, 120.0f), ImGuiCond_Once);
    ImGui::SetNextWindowCollapsed(true, ImGuiCond_Once); // a title bar until it is wanted
    if (!ImGui::Begin("Language", nullptr, ImGuiWindowFlags_NoSavedSettings))
    {
        // ImGui wants End for every Begin, even when Begin returns false for a collapsed window.
        ImGui::End();
        return;
    }
    ImGui::BeginChild("scroll", ImVec2(0.0f, 0.0f), false, ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::SetScrollX(m_ScrollPosition[0]);
    ImGui::TextUnformatted("Change Language");
    ImGui::Separator();
    for (int i = 0; i < 3; ++i)
    {
        if (i > 0) ImGui::SameLine();
        if (ImGui::Button(ButtonTexts[i], ImVec2(0.0f, 30.0f))) Choose(i);
    }
    m_ScrollPosition[0] = ImGui::GetScrollX();
    m_ScrollPosition[1] = ImGui::GetScrollY();
    ImGui::EndChild();
    ImGui::End();
}

} // namespace Orvik
