#include "devtools/DebuggerComponent.h"

#include "config/BuiltinDataComponent.h"
#include "devtools/ChangeLanguageDebuggerWindow.h"
#include "devtools/SROptionsTable.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "player/UserInfoModel.h"

#include <filesystem>
#include <imgui.h>

namespace Orvik
{
namespace
{
constexpr const char* CjkFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int CjkFontSimplifiedChinese = 2; // the collection's face order: JP, KR, SC, TC, HK
constexpr float GuiFontPixels = 16.0f;
ImFont* s_CjkFont = nullptr; // in the GUI's atlas; the default font stays first for other passes
} // namespace

// The console listens from the moment the component exists, so the start-up lines are kept.
DebuggerComponent::DebuggerComponent() : m_Console(std::make_unique<LogConsole>()) {}
DebuggerComponent::~DebuggerComponent()
{
    if (m_Listed) Platform::SeamAudit::Unregister("DebuggerComponent::Sources");
}

void DebuggerComponent::SetSources(Sources sources)
{
    m_Sources = std::move(sources);
    m_Listed = true;
    Platform::SeamAudit::RegisterTable([this]() -> const DebuggerComponent::Sources& { return m_Sources; });
}
DebuggerComponent::DebuggerComponent(const DebuggerComponent& other)
    : Platform::Clonable<DebuggerComponent>(other), m_Sources(other.m_Sources)
{
}

void DebuggerComponent::AddWindow(std::unique_ptr<ChangeLanguageDebuggerWindow> window)
{
    if (window) m_Windows.push_back(std::move(window));
}

bool DebuggerComponent::IsUserAllowed() const
{
    if (m_ForcedOpen) return true;
    std::optional<std::string> env;
    if (SEAM(m_Sources, env).Ready())
        env = m_Sources.env();
    else if (const BuiltinDataComponent* builtin = Framework::HasBuiltinData())
        if (const auto& config = builtin->GetAppConfig()) env = config->env.value_or("");
    const int white = SEAM(m_Sources, white).OrElse([&] { return UserInfoModel::Instance().White; });
    return IsDebugUserAllowed(env ? env->c_str() : nullptr, white);
}

void DebuggerComponent::Start()
{
    if (!m_Console) m_Console = std::make_unique<LogConsole>();
    m_Console->SetActive(false);
    SROptions& options = SROptions::OnStartup();
    m_Options = BuildDebugOptions(options);
    m_GuiPass = GetEngine().AddGuiPass([this] { DrawGui(); });
    if (m_OpenAtStart)
    {
        m_ForcedOpen = true;
        m_Hold._debugSwitch = true;
        SetConsole(true);
    }
}

void DebuggerComponent::OnDestroy()
{
    if (m_GuiPass != 0) GetEngine().RemoveGuiPass(m_GuiPass);
    m_GuiPass = 0;
}

void DebuggerComponent::Update()
{
    Platform::Engine& engine = GetEngine();
    const Platform::Input& input = engine.GetInput();
    // The desktop has a mouse and takes touches from a touch screen.
    const bool hold = DebugHoldDetector::IsHoldActive(true, input.TouchCount(), true, input.GetMouseButton(2));
    if (m_Hold.Step(hold, engine.Clock().UnscaledDeltaTime()))
    {
        // The hold is the device's own way in; a command-line opening does not carry over.
        m_ForcedOpen = false;
        SetConsole(m_Hold._debugSwitch);
    }
    for (auto& window : m_Windows)
        window->OnUpdate(engine.Clock().DeltaTime(), engine.Clock().UnscaledDeltaTime());
}

void DebuggerComponent::SetConsole(bool visible)
{
    const bool allowed = IsUserAllowed();
    if (m_Console && allowed) m_Console->SetActive(visible);
    m_PanelVisible = visible && allowed;
    // Numbers are read when the panel opens, so a value typed in stays until it is used.
    if (m_PanelVisible)
        for (const DebugOption& o : m_Options)
            if (o.kind == DebugOptionKind::Number) m_Numbers[o.member] = o.readNumber();
}

void DebuggerComponent::LoadGuiFonts()
{
    ImGuiIO& io = ImGui::GetIO();
    // Square corners and no feathered edges: the software renderer then fills plain quads,
    // several times cheaper than the many thin triangles of rounded, smoothed shapes.
    ImGuiStyle& style = ImGui::GetStyle();
    style.AntiAliasedLines = false;
    style.AntiAliasedLinesUseTex = false;
    style.AntiAliasedFill = false;
    style.WindowRounding = 0.0f;
    style.FrameRounding = 0.0f;
    style.GrabRounding = 0.0f;
    style.ScrollbarRounding = 0.0f;
    // Opaque window backgrounds are plain fills; see-through ones blend every pixel.
    style.Colors[ImGuiCol_WindowBg].w = 1.0f;
    style.Colors[ImGuiCol_PopupBg].w = 1.0f;
    std::error_code ec;
    // The default font stays the first (the other GUI passes draw with it); the debug
    // windows push the CJK one.
    io.Fonts->AddFontDefault();
    s_CjkFont = nullptr;
    if (!std::filesystem::exists(CjkFontFile, ec))
    {
        Platform::Log::Warning("debug panel: no CJK font at {0}; Chinese option names show as boxes", CjkFontFile);
        return;
    }
    // The glyphs of every option text, on top of the common simplified set, so the option
    // names always show and the atlas stays small enough to build in a blink.
    static ImVector<ImWchar> ranges;
    if (ranges.empty())
    {
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
        builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
        SROptions scratch;
        for (const DebugOption& o : BuildDebugOptions(scratch))
        {
            builder.AddText(o.category);
            builder.AddText(o.displayName);
        }
        for (TimeScales t :
             {TimeScales::Normal, TimeScales::Faster3, TimeScales::Faster5, TimeScales::Slower2, TimeScales::Slower10})
            builder.AddText(TimeScalesName(t));
        builder.BuildRanges(&ranges);
    }
    ImFontConfig config;
    config.FontNo = CjkFontSimplifiedChinese;
    config.OversampleH = 1;
    config.OversampleV = 1;
    s_CjkFont = io.Fonts->AddFontFromFileTTF(CjkFontFile, GuiFontPixels, &config, ranges.Data);
    if (s_CjkFont == nullptr) Platform::Log::Warning("debug panel: the CJK font {0} did not load", CjkFontFile);
}

void DebuggerComponent::DrawGui()
{
    if (s_CjkFont != nullptr) ImGui::PushFont(s_CjkFont);
    if (m_Console) m_Console->Draw();
    if (m_PanelVisible)
    {
        DrawOptionPanel();
        for (auto& window : m_Windows)
            window->OnDraw();
    }
    if (s_CjkFont != nullptr) ImGui::PopFont();
}

void DebuggerComponent::DrawOptionPanel()
{
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f), ImGuiCond_Once);
    ImGui::SetNextWindowSize(ImVec2(screen.x * 0.7f, screen.y * 0.5f), ImGuiCond_Once);
    if (!ImGui::Begin("Options", nullptr, ImGuiWindowFlags_NoSavedSettings))
    {
        ImGui::End();
        return;
    }
    for (const char* category : DebugOptionCategories())
    {
        // Only the first group starts open: fewer widgets to draw in a software frame.
        const ImGuiTreeNodeFlags open =
            std::string_view(category) == DebugOptionCategories().front() ? ImGuiTreeNodeFlags_DefaultOpen : 0;
        if (!ImGui::CollapsingHeader(category, open)) continue;
        ImGui::PushID(category);
        for (const DebugOption* o : OptionsOfCategory(m_Options, category))
        {
            ImGui::PushID(o->member);
            switch (o->kind)
            {
            case DebugOptionKind::Button:
                if (ImGui::Button(o->displayName)) o->run();
                break;
            case DebugOptionKind::Shown:
                ImGui::LabelText(o->displayName, "%s", o->readText().c_str());
                break;
            case DebugOptionKind::Text:
            {
                char buffer[128] = {};
                const std::string value = o->readText();
                value.copy(buffer, sizeof(buffer) - 1);
                if (ImGui::InputText(o->displayName, buffer, sizeof(buffer))) o->writeText(buffer);
                break;
            }
            case DebugOptionKind::Number:
            {
                int& value = m_Numbers[o->member];
                if (ImGui::InputInt(o->displayName, &value)) o->writeNumber(value);
                break;
            }
            case DebugOptionKind::Toggle:
            {
                const std::optional<bool> value = o->readToggle();
                if (!value)
                {
                    // Only inside a level: shown, not editable.
                    ImGui::TextDisabled("%s: -", o->displayName);
                    break;
                }
                bool on = *value;
                if (ImGui::Checkbox(o->displayName, &on)) o->writeToggle(on);
                break;
            }
            case DebugOptionKind::Choice:
            {
                const TimeScales current = o->readChoice();
                if (ImGui::BeginCombo(o->displayName, TimeScalesName(current)))
                {
                    for (int i = 0; i <= static_cast<int>(TimeScales::Slower10); ++i)
                    {
                        const auto scale = static_cast<TimeScales>(i);
                        if (ImGui::Selectable(TimeScalesName(scale), scale == current)) o->writeChoice(scale);
                    }
                    ImGui::EndCombo();
                }
                break;
            }
            }
            ImGui::PopID();
        }
        ImGui::PopID();
    }
    ImGui::End();
}

} // namespace Orvik
