#pragma once
// Every protocol record in one include.

#include "net/protocol/records/EventBeans.h"
#include "net/protocol/records/LevelBeans.h"
#include "net/protocol/records/LoginBeans.h"
#include "net/protocol/records/ProfileBeans.h"
#include "net/protocol/records/RaceBeans.h"
#include "net/protocol/records/TaskBeans.h"
#include "net/protocol/records/UnboundBeans.h"
