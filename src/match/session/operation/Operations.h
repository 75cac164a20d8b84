#pragma once
// The player's operations on the board: a swap of neighbours, a tap on a special, a
// refused swap gesture (bounce) and the four in-level props. Each is fed once per frame
// while current and stores its result on the board (BoardContext::operationResult).

#include "config/Constant.h"
#include "match/model/Int2.h"
#include "match/model/OperationResult.h"

#include <memory>
#include <optional>

namespace Orvik::Match
{

class BoardContext;
class LevelHelperBridge;
struct SessionPointer;

namespace OperationResults
{
OperationResult CreateSwapResult(const Int2* c1, const Int2* c2);
OperationResult CreateClickResult(const Int2* c);
OperationResult CreateSwapBounceResult(const Int2* c1, const Int2* c2);
OperationResult CreatePropResult(const Int2* c, int index, Constant::PropType propType);
} // namespace OperationResults

// What every operation reaches: the board, the level flow and the pointer.
struct OperationEnv
{
    BoardContext& context;
    LevelHelperBridge& helper;
    const SessionPointer& pointer;
};

class BaseOperation
{
public:
    explicit BaseOperation(OperationEnv env) : env(env) {}
    virtual ~BaseOperation() = default;
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual bool HasResult() { return false; }

protected:
    OperationEnv env;
};

class SwapOperation final : public BaseOperation
{
public:
    using BaseOperation::BaseOperation;
    void OnEnter() override;
    void OnUpdate() override;
    bool HasResult() override { return finishSwap; }

private:
    bool ValidCell(const std::optional<Int2>& cell) const;
    void ClickBlock(const std::optional<Int2>& releaseCell);
    // The cell's levelled blocker stops its tap animation (a drag became a swap).
    void StopClickAnim(const Int2& cell);
    void DelLight(const Int2& cell);

    bool beginSwap = false;
    bool finishSwap = false;
    std::optional<Int2> firstCoord;
    double time = -1000.0;
};

// Hammer, darts (row) and fist (column): one family, told apart by prop id.
class HitPropOperation : public BaseOperation
{
public:
    HitPropOperation(OperationEnv env, Constant::PropType prop, int failPayload)
        : BaseOperation(env), m_Prop(prop), m_FailPayload(failPayload)
    {
    }
    void OnEnter() override;
    void OnUpdate() override;
    bool HasResult() override { return finishProp; }

private:
    bool CanHit(const std::optional<Int2>& cell) const;
    void Finish();
    void Failed();

    Constant::PropType m_Prop;
    int m_FailPayload;
    std::optional<Int2> useCoord;
    bool beginProp = false;
    bool finishProp = false;
};

class HammerPropOperation final : public HitPropOperation
{
public:
    explicit HammerPropOperation(OperationEnv env) : HitPropOperation(env, Constant::PropType::Hammer, 1) {}
};
class DartsPropOperation final : public HitPropOperation
{
public:
    explicit DartsPropOperation(OperationEnv env) : HitPropOperation(env, Constant::PropType::Row, 2) {}
};
class FistPropOperation final : public HitPropOperation
{
public:
    explicit FistPropOperation(OperationEnv env) : HitPropOperation(env, Constant::PropType::Col, 3) {}
};

class RefreshPropOperation final : public BaseOperation
{
public:
    using BaseOperation::BaseOperation;
    void OnEnter() override { finishProp = false; }
    void OnUpdate() override;
    bool HasResult() override { return finishProp; }

private:
    bool finishProp = false;
};

// What both selectors share: the swap operation, and the operation in use.
class OperationSelectorBase
{
public:
    void Start();
    bool HasResult() { return current != nullptr && current->HasResult(); }
    void End() { current = nullptr; }
    BaseOperation* Current() const { return current; }

protected:
    explicit OperationSelectorBase(OperationEnv env);

    OperationEnv env;
    BaseOperation* current = nullptr;
    std::unique_ptr<SwapOperation> swap;
};

// The idle period's selector: the swap operation, or the operation of the armed prop.
// In playback the pointer is not read (a live touch would change the replayed level).
class OperationContext final : public OperationSelectorBase
{
public:
    explicit OperationContext(OperationEnv env) : OperationSelectorBase(env) {}
    void Update();

private:
    void SetPropOperation();

    std::unique_ptr<BaseOperation> Hammer, Refresh, Fist, Darts;
};

// The matching period's selector: only the swap operation.
class MatchingOperationContext final : public OperationSelectorBase
{
public:
    explicit MatchingOperationContext(OperationEnv env) : OperationSelectorBase(env) {}
    void Update();
};

} // namespace Orvik::Match
