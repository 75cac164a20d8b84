#pragma once
// The team server's messages, as protoc writes them from proto/team.proto (no package: the
// types are ::Team, ::Player, ::Message, ...) and proto/enum.proto (EnumMsg::Result).

#include "net/team/proto/enum.pb.h"
#include "net/team/proto/team.pb.h"
