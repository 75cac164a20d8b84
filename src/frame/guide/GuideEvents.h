#pragma once
// The guide events that layers below the tutorials publish or hear: a guide has started,
// a step asked the level screen to guide a prop (and the prop button's answer), the
// battle-pass list's reset, and the first opening of the town's main screen. The guide
// finished, step finished and board lift events travel on the board's bus (match/).

#include "platform/framework/EventArgsBase.h"

#include <cstdint>

namespace Orvik
{

#define ORVIK_GUIDE_EMPTY_EVENT(Name)                                                                                  \
    class Name final : public Platform::EventArgsBase                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        static inline const int EventId = Platform::NextEventTypeId();                                                 \
        int Id() const override { return EventId; }                                                                    \
        static Platform::Pooled<Name> Create() { return Platform::ReferencePool::Take<Name>(); }                       \
        void Clear() override {}                                                                                       \
    };

ORVIK_GUIDE_EMPTY_EVENT(GuideStartEventArgs)
ORVIK_GUIDE_EMPTY_EVENT(BattlePassGuideEventArgs)
// The town's main screen opened for the first time in this process.
ORVIK_GUIDE_EMPTY_EVENT(TownFirstEnterEventArgs)

#undef ORVIK_GUIDE_EMPTY_EVENT

#define ORVIK_GUIDE_ITEM_EVENT(Name)                                                                                   \
    class Name final : public Platform::EventArgsBase                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        static inline const int EventId = Platform::NextEventTypeId();                                                 \
        int Id() const override { return EventId; }                                                                    \
        static Platform::Pooled<Name> Create(int32_t itemId)                                                           \
        {                                                                                                              \
            auto e = Platform::ReferencePool::Take<Name>();                                                            \
            e->ItemId = itemId;                                                                                        \
            return e;                                                                                                  \
        }                                                                                                              \
        void Clear() override { ItemId = 0; }                                                                          \
        int32_t ItemId = 0;                                                                                            \
    };

// A step asks the level screen to guide the use of a prop.
ORVIK_GUIDE_ITEM_EVENT(GuideItemUseEventArgs)
// The prop button was tapped while the guided-prop flag is set.
ORVIK_GUIDE_ITEM_EVENT(GuideItemRealUseEventArgs)

#undef ORVIK_GUIDE_ITEM_EVENT

} // namespace Orvik
