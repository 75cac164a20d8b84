/*
 * Exercises the table store from a load request to the finished table: the list of shipped tables,
 * loading them, failed and refused requests, and lookup by row type. A request is split into a
 * table name and an optional variant, the table is created, and the outcome is reported only in a
 * later update. Results arrive through listeners on the store or, when the event and resource
 * components are attached, as published events. Row classes have to be registered before a table
 * can be created for them.
 */
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTableExtension.h"
#include "config/datatable/DataTablePreload.h"
#include "config/datatable/TableConfig.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRItem.h"
#include "config/datatable/rows/DRSign.h"
#include "config/datatable/rows/DRTask.h"
#include "platform/framework/DataTableComponent.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

using namespace Orvik;

namespace
{
struct Outcomes
{
    std::vector<std::string> ok;
    std::vector<std::pair<std::string, std::string>> failed;
};

// The listeners hold a reference to out, so it must still exist whenever the store is updated.
void Watch(Platform::DataTableComponent& store, Outcomes& out)
{
    store.AddLoadSuccessListener([&out](const Platform::DataTableLoadSuccess& s)
                                 { out.ok.push_back(s.dataTableAssetName); });
    store.AddLoadFailureListener([&out](const Platform::DataTableLoadFailure& f)
                                 { out.failed.emplace_back(f.dataTableAssetName, f.errorMessage); });
}
} // namespace

TEST(DataTableStoreTest, TableListHasSixtySixUniqueNames)
{
    const auto& list = TableConfig::TableList();
    EXPECT_EQ(list.size(), 66u);
    // A set drops repeated names, so an equal count proves that the names are unique. A new table
    // means raising the count here and in the load test below.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 66u);
    EXPECT_EQ(list.front(), "Activity");
    EXPECT_EQ(list.back(), "Wheelspin");
}

TEST(DataTableStoreTest, EveryShippedTableLoads)
{
    Platform::DataTableComponent store;
    store.SetAssetRoots({ORVIK_GENERATED_CONTENT_DIR, ORVIK_CONTENT_DIR});
    Outcomes out;
    Watch(store, out);
    int token = 0;
    auto names = DataTablePreload::LoadAllDataTables(store, &token);
    ASSERT_EQ(names.size(), 66u);
    EXPECT_TRUE(out.ok.empty()) << "loads complete in a later update";
    store.Update();
    // Reports each failed table with its own message first, since the count that follows would
    // show only that some are missing.
    for (const auto& [name, error] : out.failed)
        ADD_FAILURE() << name << ": " << error;
    EXPECT_EQ(out.ok.size(), 66u);

    auto* goods = store.GetDataTable<DRGoods>();
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->GetDataRow(11001)->Coin(), 900);
    // The predicate lookup returns the first matching row, so this fixes which row of type 1 comes
    // first as well as that one exists.
    const DRGoods* firstContinue = goods->GetDataRow([](const DRGoods& g) { return g.Type() == 1; });
    ASSERT_NE(firstContinue, nullptr);
    EXPECT_EQ(firstContinue->Id(), 11021);
    auto* items = store.GetDataTable<DRItem>();
    for (int id : {1001, 1002, 1003, 1004, 1005, 2001, 2006, 3001, 3014})
        EXPECT_NE(items->GetDataRow(id), nullptr) << id;
    auto all = items->GetAllDataRows();
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1]->Id(), all[i]->Id()) << "items in id order";
    auto* tasks = store.GetDataTable<DRTask>();
    EXPECT_EQ(tasks->GetDataRow(103)->Item()->size(), 2u);
}

TEST(DataTableStoreTest, MissingAssetReportsFailure)
{
    Platform::DataTableComponent store;
    store.SetAssetRoots({ORVIK_GENERATED_CONTENT_DIR});
    Outcomes out;
    Watch(store, out);
    RegisterDataRowClasses();
    // The variant follows an underscore: "Sign" is the plain table and "Sign_B" is variant B of
    // the same row class. Neither path leads to a table file, and the one that climbs out of the
    // content root fails like a missing asset.
    DataTableExtension::LoadDataTable(store, "Sign", "Assets/GameMain/DataTables/Nope.bytes", nullptr);
    DataTableExtension::LoadDataTable(store, "Sign_B", "../etc/passwd", nullptr);
    store.Update();
    ASSERT_EQ(out.failed.size(), 2u);
    EXPECT_EQ(out.failed[0].first, "Assets/GameMain/DataTables/Nope.bytes");
    // The table is created when the load is requested, so it exists even though its file never
    // arrived.
    EXPECT_TRUE(store.HasDataTable(DRSign::TypeName, "B")) << "the variant gets its own table";
}

TEST(DataTableStoreTest, BadNamesStartNothing)
{
    Platform::DataTableComponent store;
    Outcomes out;
    Watch(store, out);
    Testing::LogCapture log;
    // Three refusals: an empty name, a name with more than one underscore, and a well-formed name
    // without a row class. Each is refused before a load begins, so neither listener is called and
    // no table is left behind, only the log lines.
    DataTableExtension::LoadDataTable(store, "", "x", nullptr);
    DataTableExtension::LoadDataTable(store, "A_B_C", "x", nullptr);
    DataTableExtension::LoadDataTable(store, "Nothing", "x", nullptr);
    store.Update();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Data table name is invalid."));
    EXPECT_TRUE(log.Contains("Data table name is invalid.A_B_C"));
    EXPECT_TRUE(log.Contains("Can not get data row type with class name 'Orvik.DRNothing'."));
    EXPECT_TRUE(out.ok.empty());
    EXPECT_TRUE(out.failed.empty());
    EXPECT_EQ(store.Count(), 0);
}

namespace
{
// A row class registered by name only, as a tool or a test might.
class PlainRow final : public Platform::DataRowBase
{
public:
    static constexpr const char* TypeName = "Testing.DRPlainRow";
    // The bodies are stubs that satisfy the base class. The test below creates a table of this
    // type but never parses a row into it.
    int32_t Id() const override { return 0; }
    bool ParseDataRow(std::string_view, const void*) override { return false; }
    bool ParseDataRow(const uint8_t*, size_t, size_t, const void*) override { return false; }
    void WriteDataRow(Platform::DataTableBinaryWriter&) const override {}
};
} // namespace

// A typed lookup hands out only a table that was created as that type.
TEST(DataTableStoreTest, TypedLookupNeedsATableCreatedTyped)
{
    Platform::DataTableComponent store;
    RegisterDataRowClasses();
    Platform::DataTableBase* goods = store.CreateDataTable(DRGoods::TypeName);
    Platform::DataTableBase* variant = store.CreateDataTable(DRGoods::TypeName, "B");
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(variant, nullptr);
    // Both tables are held as base pointers, and IsTableOf tells whether a base table was really
    // created for the given row type. That check is what guards the typed lookup.
    EXPECT_TRUE(Platform::DataTable<DRGoods>::IsTableOf(*goods));
    EXPECT_FALSE(Platform::DataTable<DRItem>::IsTableOf(*goods));
    EXPECT_EQ(store.GetDataTable<DRGoods>(), goods);
    EXPECT_EQ(store.GetDataTable<DRGoods>("B"), variant);
    EXPECT_EQ(store.GetDataTable<DRItem>(), nullptr) << "not created";

    // Registers a factory under a name only, which is enough to create rows but does not tell the
    // store the C++ type. Lookup by name therefore succeeds, while the typed lookup returns null
    // and logs an error.
    Platform::DataTableComponent::RegisterDataRowType(PlainRow::TypeName, [] { return std::make_unique<PlainRow>(); });
    Platform::DataTableBase* plain = store.CreateDataTable(PlainRow::TypeName);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(store.GetDataTable(PlainRow::TypeName), plain) << "found by name as before";
    // The capture starts only now, so the message it finds comes from the typed lookup and not
    // from creating the table.
    Testing::LogCapture log;
    EXPECT_EQ(store.GetDataTable<PlainRow>(), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "was not created as a typed table"));
}

TEST(DataTableStoreTest, PreloadFailureText)
{
    Testing::LogCapture log;
    // The message has room for a table name and an asset path, and the asset path is expected in
    // both places.
    DataTablePreload::LogDataTableFailure("Assets/GameMain/DataTables/Sign.bytes", "boom");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "Can not load data table 'Assets/GameMain/DataTables/Sign.bytes' from "
                             "'Assets/GameMain/DataTables/Sign.bytes' with error message 'boom'."));
}

#include "platform/engine/Folders.h"
#include "platform/framework/DataTableEvents.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"

namespace
{
// Collects what the event handlers receive. The casts are unchecked, so each handler may be
// subscribed only to the event id whose argument type it expects.
struct EventLog
{
    std::vector<std::string> ok;
    std::vector<std::string> failed;
    const void* userData = nullptr;
    void OnSuccess(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const auto& s = static_cast<const Platform::LoadDataTableSuccessEventArgs&>(e);
        ok.push_back(s.DataTableAssetName);
        userData = s.UserData;
    }
    void OnFailure(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        failed.push_back(static_cast<const Platform::LoadDataTableFailureEventArgs&>(e).ErrorMessage);
    }
};
} // namespace

TEST(DataTableStoreTest, LoadsThroughResourcesAndPublishesEvents)
{
    Platform::EventComponent events;
    Platform::ResourceComponent resources(events);
    resources.SetResolver(Platform::AssetPathResolver(Platform::Folders::DefaultContentRoots()));
    Platform::DataTableComponent store;
    store.SetEventComponent(&events);
    store.SetResourceComponent(&resources);
    EventLog log;
    // The address of log identifies the subscriber, and the same address later removes both
    // subscriptions in one call.
    events.Subscribe(Platform::LoadDataTableSuccessEventArgs::EventId, &log, &EventLog::OnSuccess);
    events.Subscribe(Platform::LoadDataTableFailureEventArgs::EventId, &log, &EventLog::OnFailure);
    RegisterDataRowClasses();
    int token = 0;
    DataTableExtension::LoadDataTable(store, "Goods", "Assets/GameMain/DataTables/Goods.bytes", &token);
    Testing::LogCapture quiet;
    DataTableExtension::LoadDataTable(store, "Sign", "Assets/GameMain/DataTables/Missing.bytes", &token);
    // The order matters: updating the resources finishes the loads and raises their events, and
    // updating the events then delivers them. The other way round, the log would still be empty at
    // the checks below.
    resources.Update(0, 0);
    events.Update(0, 0);
    ASSERT_EQ(log.ok.size(), 1u);
    EXPECT_EQ(log.ok[0], "Assets/GameMain/DataTables/Goods.bytes");
    // The pointer passed with the request comes back unchanged in the event, which lets a caller
    // recognise its own loads.
    EXPECT_EQ(log.userData, &token);
    EXPECT_EQ(log.failed.size(), 1u);
    // This is the number of rows in the shipped Goods table and has to change together with it.
    EXPECT_EQ(store.GetDataTable<DRGoods>()->Count(), 14);
    EXPECT_EQ(resources.LoadedAssetCount(), 0) << "the table file is released once parsed";
    // log is declared after events and so is destroyed before it. Unsubscribing first leaves no
    // handler that points to a dead object.
    events.UnsubscribeAll(&log);
}
