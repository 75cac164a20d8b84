// Loading every shipped table and the default dictionary, as the preload does, must stay
// well inside 50 ms.
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/DataTablePreload.h"
#include "frame/localization/XmlLocalizationHelper.h"
#include "platform/core/Log.h"
#include "platform/engine/Folders.h"
#include "platform/framework/DataTableComponent.h"

#include <benchmark/benchmark.h>
#include <string>

// Times one load of the shipped data from start to end: the tables go into a new store, the store
// is updated once, then the English dictionary is read from disk and parsed entry by entry.
// Registering the row classes and building the path happen before the loop and stay out of the
// figure, while the disk read is part of it.
static void BM_LoadAllTablesAndDictionary(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    Orvik::RegisterDataRowClasses();
    const std::string dictionaryPath =
        std::string(ORVIK_CONTENT_DIR) + "/Assets/GameMain/Localization/English/Dictionaries/Default.xml";
    int failures = 0;
    for (auto _ : state)
    {
        Platform::DataTableComponent store;
        store.SetAssetRoots({ORVIK_GENERATED_CONTENT_DIR, ORVIK_CONTENT_DIR});
        // Attached before the load starts, so a failure reported during the load or the update is
        // counted.
        store.AddLoadFailureListener([&](const Platform::DataTableLoadFailure&) { ++failures; });
        auto names = Orvik::DataTablePreload::LoadAllDataTables(store, nullptr);
        store.Update();
        std::string dictionary;
        Platform::ReadWholeFile(dictionaryPath, dictionary);
        int entries = 0;
        Orvik::XmlLocalizationHelper::ParseData("English", dictionary,
                                                [&](const std::string&, const std::string&)
                                                {
                                                    ++entries;
                                                    return true;
                                                });
        benchmark::DoNotOptimize(entries);
        benchmark::DoNotOptimize(names);
    }
    // The count runs over the whole loop, so one failure in one iteration is enough to mark the
    // run as an error.
    if (failures > 0) state.SkipWithError("a shipped table failed to load");
}
BENCHMARK(BM_LoadAllTablesAndDictionary)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
