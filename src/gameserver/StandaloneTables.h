#pragma once
// The data tables the local server's rules read, for a process that has no game running
// (orvik-server, tests): read from the shipped text tables into a data-table component that
// is installed in the framework's slot. In the game the loaded tables serve instead.

#include <filesystem>
#include <memory>

namespace Platform
{
class DataTableComponent;
}

namespace Orvik::GameServer
{
class StandaloneTables
{
public:
    StandaloneTables();
    ~StandaloneTables(); // uninstalls the component if it is still the framework's
    StandaloneTables(const StandaloneTables&) = delete;
    StandaloneTables& operator=(const StandaloneTables&) = delete;

    // Reads every table the rules use that exists under folder ("<Name>.txt"); a table that
    // does not parse is logged and stays empty. Installs the component when the framework
    // has none. Returns how many tables were read.
    int Load(const std::filesystem::path& folder);

private:
    std::unique_ptr<Platform::DataTableComponent> m_Tables;
    bool m_Installed = false;
};
} // namespace Orvik::GameServer
