#pragma once
// The server method names, one per facade operation, from the method list.

#include "net/protocol/ProtocolMethodList.h"

namespace Orvik::Communication
{
struct ProtocolMethodNames
{
#define ORVIK_PROTOCOL_METHOD_NAME(Op, name, type, trait, Handler, Rule) static constexpr const char* Op = name;
    ORVIK_PROTOCOL_METHODS(ORVIK_PROTOCOL_METHOD_NAME)
#undef ORVIK_PROTOCOL_METHOD_NAME
};
} // namespace Orvik::Communication
