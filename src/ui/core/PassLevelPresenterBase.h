#pragma once
// Base of the won-level panels: their tracking, click wiring and event subscriptions are
// their own steps, which the level layer's presenters fill in.

#include "ui/core/PresenterBase.h"

namespace Orvik
{
class PassLevelPresenterBase : public PresenterBase
{
public:
    virtual void TrackGame() {}
    virtual void InitClickEvent() {}
    virtual void InitEvent() {}
};
} // namespace Orvik
