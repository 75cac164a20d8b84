/*
 * Copies the English cell of each row in the loaded word table into the shared word set; without
 * the component or the table it adds nothing.
 */
#include "team/SensitiveFilter.h"

#include "config/datatable/rows/DRSensitivewordenglish.h"
#include "frame/core/Framework.h"
#include "platform/framework/DataTableComponent.h"

void SensitiveFilter::AddTableWords()
{
    Platform::DataTableComponent* tables = Orvik::Framework::HasDataTable();
    const auto* words = tables != nullptr ? tables->GetDataTable<Orvik::DRSensitivewordenglish>() : nullptr;
    if (words == nullptr) return;
    for (const Orvik::DRSensitivewordenglish* row : words->GetAllDataRows())
        AddSensitiveWord(row->English());
}
