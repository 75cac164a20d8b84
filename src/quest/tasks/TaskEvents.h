/*
 * Pooled event arguments that carry task results from the model to its listeners. Each class draws
 * its own EventId from a shared counter at static initialisation, and listeners subscribe by that
 * id. Create takes an object from the reference pool and fills its fields; Clear puts them back to
 * their defaults, so a reused object does not carry old values. A new field therefore has to be
 * handled in both.
 */
#pragma once
// Events of the task model and of the task panel's finish flow.

#include "config/datatable/SingleArrayItemRef.h"
#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
// TaskModel fires this for a failed finish request and for a newly recorded finish; a repeated
// success reply for a recorded task fires none.
class TaskFinishEventArg final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<TaskFinishEventArg> Create(bool success, int taskId)
    {
        auto e = Platform::ReferencePool::Take<TaskFinishEventArg>();
        e->isSuccess = success;
        e->nTaskId = taskId;
        return e;
    }
    void Clear() override
    {
        isSuccess = false;
        nTaskId = -1;
    }
    bool isSuccess = false;
    int nTaskId = -1;
};

// Listeners must test isSuccess rather than the list: a failed ChapterReward still carries the
// rewards asked for, while a successful VBChapterReward carries an empty list.
class ChapterRewardEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ChapterRewardEventArgs> Create(bool success, SingleArrayItemInfoRefList infoRefs)
    {
        auto e = Platform::ReferencePool::Take<ChapterRewardEventArgs>();
        e->isSuccess = success;
        e->SingleArrayItemInfoRefs = std::move(infoRefs);
        return e;
    }
    void Clear() override
    {
        isSuccess = false;
        SingleArrayItemInfoRefs.reset();
    }
    bool isSuccess = false;
    SingleArrayItemInfoRefList SingleArrayItemInfoRefs;
};

// Has no payload, so listeners read the model. The chapter number may not have moved yet:
// VBChapterReward fires this before the unlock, VBChapterUnlock after it.
class ChangeChapterEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ChangeChapterEventArgs> Create()
    {
        return Platform::ReferencePool::Take<ChangeChapterEventArgs>();
    }
    void Clear() override {}
};

class TaskItemEventArg final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<TaskItemEventArg> Create(int id)
    {
        auto e = Platform::ReferencePool::Take<TaskItemEventArg>();
        e->Idx = id;
        return e;
    }
    void Clear() override { Idx = -1; }
    int Idx = -1;
};

class ItemCheckEnoughEventArg final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ItemCheckEnoughEventArg> Create()
    {
        return Platform::ReferencePool::Take<ItemCheckEnoughEventArg>();
    }
    void Clear() override {}
};

class ItemResourceEnoughEventArg final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ItemResourceEnoughEventArg> Create(bool isEnough)
    {
        auto e = Platform::ReferencePool::Take<ItemResourceEnoughEventArg>();
        e->Enough = isEnough;
        return e;
    }
    // False is the resting value, so an unfilled object reads as not enough.
    void Clear() override { Enough = false; }
    bool Enough = false;
};
} // namespace Orvik
