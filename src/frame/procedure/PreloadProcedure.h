#pragma once
// The last start-up phase before the first scene: starts every load the game needs
// before any scene exists, waits until every data table of the table list and the
// default dictionary have loaded, then asks for the start menu. A load that fails keeps
// the game here (logged; nothing is counted as done that did not happen).

#include "frame/procedure/ProcedureBase.h"
#include "platform/framework/EventComponent.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Orvik
{
class ProcedurePreload final : public ProcedureBase
{
public:
    static inline std::string DataTablesIndex;
    static inline std::vector<std::string> DataTableNames;

    bool UseNativeDialog() const override { return true; }
    const std::map<std::string, bool>& LoadedFlags() const { return m_LoadedFlag; }
    static void ClearDataTableNames() { DataTableNames.clear(); }

    // Developer tools (only with --dev; nothing in the game calls them).
    // The table names: the lines of the index file (DataTablesIndex under dataFolder), or
    // else the "*.txt" files of dataFolder/folder without extension, then written as that
    // index, one per line.
    static std::vector<std::string> EditorDataTableNames(const std::filesystem::path& dataFolder,
                                                         const std::string& folder);
    // Loads the font asset and makes it the main font of the UI forms (StartupHooks::setMainFont).
    static void LoadFont(const std::string& fontName);

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void PreloadResources();
    void OnLoadConfigSuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnLoadConfigFailure(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnLoadDataTableSuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnLoadDataTableFailure(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnLoadDictionarySuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnLoadDictionaryFailure(Platform::EventSender sender, const Platform::EventArgsBase& e);

    std::map<std::string, bool> m_LoadedFlag;
    bool m_Subscribed = false;
};
} // namespace Orvik
