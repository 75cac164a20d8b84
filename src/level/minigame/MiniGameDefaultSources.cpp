/*
 * Connects the mini-game model to the game's singletons through lambdas that capture nothing and
 * look up their target on each call. The sources can therefore be built before the table store or
 * the switch configuration exists; until then the rows come back empty and a switch has no value.
 */
#include "level/minigame/MiniGameDefaultSources.h"

#include "config/constants/ServerValueControl.h"
#include "config/datatable/rows/DRMinigame.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "localserver/ServerModel.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/framework/DataTableComponent.h"

namespace Orvik::Level
{

MiniGameSources MiniGameDefaultSources()
{
    MiniGameSources sources;
    sources.tableRows = []
    {
        std::vector<MiniGameRow> rows;
        Platform::DataTableComponent* store = Framework::HasDataTable();
        const auto* table = store ? store->GetDataTable<DRMinigame>() : nullptr;
        if (table)
            for (const DRMinigame* row : table->GetAllDataRows())
                rows.push_back(MiniGameRow::FromRow(*row));
        return rows;
    };
    sources.abSwitch = [](const std::string& name) -> std::optional<bool>
    {
        // An empty name, no switch instance and a name without configuration all give nullopt,
        // which is not the same as a configured false: GetMiniUnlockState blocks a row only on the
        // latter.
        if (name.empty() || !ServerValueControl::HasInstance()) return std::nullopt;
        const AbTestFuncData* config = ServerValueControl::Instance().GetConfig(name);
        if (!config) return std::nullopt;
        return config->ConstantData.GetBoolValue();
    };
    sources.checkCondition = [](int id) { return ConditionMgr::Instance().CheckTableDataCondition(id); };
    sources.send = [](const Communication::MiniGameRequestBean& request, std::function<void()> success,
                      std::function<void(int)> failed)
    {
        // The response bean is dropped here; the model's success handler reads the new statuses
        // from localList instead.
        ProtocolFacade::MiniGame(
            request, [success](const Communication::MiniGameResponseBean&) { success(); },
            [failed](int code) { failed(code); });
    };
    sources.localList = []() -> std::optional<std::vector<Communication::MiniGameRef>>
    {
        const auto& info = LocalServer::ServerModel::Instance().ServerMiniGameInfoValue;
        if (!info) return std::nullopt;
        return info->MiniGameList;
    };
    return sources;
}

} // namespace Orvik::Level
