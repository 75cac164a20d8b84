#pragma once
// A tree the seam census must refuse: each of its rules broken once.

#include "platform/core/SeamAudit.h"

#include <functional>

// A table by its name, with no X-list.
struct UndeclaredHooks
{
    std::function<void()> press;
};

// An X-list table nobody registers.
#define UNLISTED_SEAMS(X) X(count, int())
struct UnlistedSeams
{
    SEAM_TABLE(UnlistedSeams, UNLISTED_SEAMS)
};

inline int Guarded(const UnlistedSeams& seams)
{
    if (seams.count) return seams.count();
    return 0;
}

// A hand lister.
inline void ListByHand(std::vector<Platform::SeamSlot>& out, const UndeclaredHooks& hooks)
{
    SEAM_SLOT(out, "UndeclaredHooks", hooks, press);
}
