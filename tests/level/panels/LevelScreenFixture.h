/*
 * Builds a UI world in which level screens can be opened over the real Goods and Item tables while
 * their outside calls are answered from memory. SetUp starts the base world, parses the tables,
 * registers the panels and then refills two service structs that are reached through global
 * accessors and so outlive a case. The slots capture this and read the members when called, so a
 * case steers a screen by assigning now or coins. Because SetUp empties both structs, a derived
 * fixture adds its own slots after calling it.
 */
#pragma once
// A UI world with the level screens registered, the item table loaded, fixed seams and slots
// that record what the screens ask for; everything is cleared after each case.

#include "config/datatable/DataRowRegistry.h"
#include "level/panels/FakePanelSeams.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "platform/engine/Folders.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/DataTableComponent.h"
#include "ui/UIFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing
{
class LevelScreenFixture : public UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        Orvik::RegisterDataRowClasses();
        for (const char* name : {"Goods", "Item"})
        {
            std::string text;
            // A fatal assertion returns from SetUp at once, so after a failed read no panel is
            // registered and no slot is filled.
            ASSERT_TRUE(Platform::ReadWholeFile(
                std::filesystem::path(ORVIK_CONTENT_DIR) / "tables" / (std::string(name) + ".txt"), text));
            auto* table = Root().DataTable().CreateDataTable(std::string("Orvik.DR") + name);
            ASSERT_NE(table, nullptr);
            std::string error;
            ASSERT_TRUE(Root().DataTable().ParseData(table, std::string(name) + ".txt", text, error)) << error;
        }
        Orvik::Level::RegisterLevelPanels();
        Orvik::Level::GetLevelPanelServices() = {};
        Orvik::Level::LevelScreenServices& s = Screens();
        s = {};
        s.seams = &seams;
        s.nowMs = [this] { return now; };
        Orvik::Level::GetLevelPanelServices().coins = [this] { return coins; };
        Orvik::Level::GetLevelPanelServices().showTip = [this](const std::string& key) { log.push_back("tip " + key); };
    }
    void TearDown() override
    {
        // The slots hold lambdas that captured this, so both structs are emptied while the fixture
        // still exists.
        Screens() = {};
        Orvik::Level::GetLevelPanelServices() = {};
        UIFixture::TearDown();
    }
    static Orvik::Level::LevelScreenServices& Screens() { return Orvik::Level::GetLevelScreenServices(); }
    // A null component counts as not shown, and so does an active object under an inactive parent.
    static bool Shown(Platform::Component* c) { return c != nullptr && c->Object()->ActiveInHierarchy(); }
    bool Logged(const std::string& line) const
    {
        for (const std::string& l : log)
            if (l == line) return true;
        return false;
    }

    Orvik::Level::PanelTest::FakePanelSeams seams;
    int64_t now = 1'700'000'000'000;
    int64_t coins = 0;
    std::vector<std::string> log;
};
} // namespace Testing
