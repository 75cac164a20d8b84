#pragma once
// The player models over a framework with an event pool, data tables (rows given by the
// test), settings and a movable wall clock; the models are cleared and subscribed again
// around every test, as the model registry does at each login.

#include "config/Constant.h"
#include "config/datatable/DataRowRegistry.h"
#include "frame/time/WallClock.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "player/DailyModel.h"
#include "player/ItemModel.h"
#include "player/PlayerDataManager.h"
#include "player/PlayerEvents.h"
#include "player/PlayerSeams.h"
#include "player/UserInfoModel.h"
#include "player/UserLabelModel.h"
#include "support/frame/EventRecorder.h"
#include "support/frame/FrameworkFixture.h"

#include <memory>
#include <string>

namespace Testing
{
class PlayerFixture : public FrameworkFixture
{
protected:
    // 2026-06-15 12:00:00 UTC; the local zone is UTC+2.
    static constexpr int64_t StartMs = 1'781'524'800'000;
    static constexpr int64_t OffsetSeconds = 7200;

    void SetUp() override
    {
        FrameworkFixture::SetUp();
        nowMs = StartMs;
        Orvik::WallClock::SetSource(Orvik::WallClock::Source{
            [this] { return Orvik::DateTime::UnixEpochTicks + nowMs * Orvik::DateTime::TicksPerMillisecond; },
            [](int64_t) { return OffsetSeconds * Orvik::DateTime::TicksPerSecond; }});
        Orvik::PlayerDataManager::SetPersistentDataPath(DataFolder());
        Orvik::RegisterDataRowClasses();
        Orvik::GetPlayerSeams() = Orvik::PlayerSeams{};
        Orvik::EnergyConstant::BUY_FULL = 0;
        for (Orvik::IModelBase* model : Models())
        {
            model->Clear();
            model->Initial();
        }
        recorder = std::make_unique<EventRecorder>(Root().Event());
        recorder->Watch<Orvik::ChangeEnergyEventArgs>();
        recorder->Watch<Orvik::ResChangeEventArg>();
        recorder->Watch<Orvik::BuyShopItemEventArgs>();
        recorder->Watch<Orvik::BuyPropItemEventArgs>();
        recorder->Watch<Orvik::PropBuySucceseEventArgs>();
        recorder->Watch<Orvik::BuyIceBagsEventArgs>();
    }

    void TearDown() override
    {
        for (Orvik::IModelBase* model : Models())
            model->Clear();
        Orvik::UserLabelModel::Instance().ResetForTests();
        recorder.reset();
        Orvik::GetPlayerSeams() = Orvik::PlayerSeams{};
        Orvik::WallClock::ResetSource();
        Orvik::PlayerDataManager::ResetForTests();
        FrameworkFixture::TearDown();
    }

    static std::vector<Orvik::IModelBase*> Models()
    {
        return {&Orvik::UserInfoModel::Instance(), &Orvik::ItemModel::Instance(),
                &Orvik::LocalUserInfoModel::Instance(), &Orvik::DailyModel::Instance()};
    }

    // Rows in the shipped text form: tab-separated, a leading empty column.
    void LoadTable(const char* rowClass, const char* fileName, const std::string& rows)
    {
        auto* table = Root().DataTable().CreateDataTable(rowClass);
        ASSERT_NE(table, nullptr) << rowClass;
        std::string error;
        ASSERT_TRUE(Root().DataTable().ParseData(table, fileName, rows, error)) << error;
    }

    // Dispatches the queued events (the recorder sees them).
    void Dispatch() { Root().Event().Update(0.0f, 0.0f); }

    static int64_t Sec(int64_t seconds) { return seconds * 1000; }

    int64_t nowMs = StartMs;
    std::unique_ptr<EventRecorder> recorder;
};
} // namespace Testing
