#pragma once
// Registers every row class with the data-table store by its full name ("Orvik.DRItem").
// Safe to call more than once; the preload and the table tool call it before loading.

namespace Orvik
{
void RegisterDataRowClasses();
}
