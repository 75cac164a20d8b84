#pragma once
// Hand-built MessagePack values for decoder tests. MessagePack is concatenative, so an
// array is its header followed by its elements' bytes.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace Testing::Msg
{
std::string Nil();
std::string Bool(bool v);
std::string Int(int64_t v);
std::string F32(float v);
std::string F64(double v);
std::string Str(const std::string& s);
std::string Arr(std::initializer_list<std::string> elements);
std::string Map1(const std::string& key, const std::string& value);
// A whole script: name "t", total 10 s, camera at zero, size 5, the given action list and
// role list (already encoded; Nil() for absent).
std::string Script(const std::string& actions, const std::string& roles);
std::string Hex(const std::string& bytes);
} // namespace Testing::Msg
