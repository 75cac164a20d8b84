/*
 * Fills a privately owned data-table component from text files and lends it to the framework when
 * its data-table slot is empty. Loading registers the row classes, then reads, creates and parses
 * one table after another, skipping those that are missing or fail. The framework gets a raw
 * pointer while this object keeps ownership, so the object has to outlive any use of the tables
 * through the framework.
 */
#include "gameserver/StandaloneTables.h"

#include "config/datatable/DataRowRegistry.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"

#include <fstream>
#include <sstream>

namespace Orvik::GameServer
{
namespace
{
// What the rules read (the local server's table seam) and the team server beside them.
constexpr const char* RuleTables[] = {"Task",
                                      "Chapter",
                                      "Heads",
                                      "Mapskin",
                                      "Goods",
                                      "Rewardvideo",
                                      "Giftreward",
                                      "Activity",
                                      "Levelactivityrewards",
                                      "Item",
                                      "Sensitivewordenglish",
                                      "Basic",
                                      "Sign",
                                      "Sailingmatch",
                                      "Islandpass",
                                      "Weekleaderboardrewards",
                                      "Weekleaderboardai",
                                      "Wheelreward",
                                      "Wheelspin",
                                      "Eventendlesstreasure",
                                      "Islandleaguereward",
                                      "Minigame",
                                      "Drama",
                                      "Photo",
                                      "Roletaskinfo",
                                      "Teamconfig",
                                      "Teambadges"};
} // namespace

StandaloneTables::StandaloneTables() : m_Tables(std::make_unique<Platform::DataTableComponent>()) {}

StandaloneTables::~StandaloneTables()
{
    // Both checks matter: another component may have taken the slot since, and that one must stay.
    // The slot is cleared here in the body because m_Tables is freed right after it, which would
    // leave the framework a dangling pointer.
    if (m_Installed && Framework::HasDataTable() == m_Tables.get())
    {
        BuiltinComponents parts = Framework::Builtin();
        parts.DataTable = nullptr;
        Framework::InitBuiltinComponents(parts);
    }
}

int StandaloneTables::Load(const std::filesystem::path& folder)
{
    // Tables are created below by row type name, so the row classes are registered first.
    RegisterDataRowClasses();
    int read = 0;
    for (const char* name : RuleTables)
    {
        std::ifstream file(folder / (std::string(name) + ".txt"), std::ios::binary);
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        // For "Goods" this gives "Orvik.DRGoods", read from "Goods.txt".
        const std::string rowType = std::string("Orvik.DR") + name;
        // A table from an earlier Load is reused instead of created a second time.
        Platform::DataTableBase* table = m_Tables->GetDataTable(rowType);
        if (table == nullptr) table = m_Tables->CreateDataTable(rowType);
        std::string error;
        if (table == nullptr || !m_Tables->ParseData(table, std::string(name) + ".txt", text.str(), error))
        {
            Platform::Log::Error("Game server: table {0} does not read: {1}", name, error);
            continue;
        }
        ++read;
    }
    if (Framework::HasDataTable() == nullptr)
    {
        // The other built-in components are copied and passed back unchanged; only the data-table
        // slot differs.
        BuiltinComponents parts = Framework::Builtin();
        parts.DataTable = m_Tables.get();
        Framework::InitBuiltinComponents(parts);
        m_Installed = true;
    }
    // Files that were absent or failed to parse are not counted, and 0 does not prevent the
    // install above.
    return read;
}
} // namespace Orvik::GameServer
