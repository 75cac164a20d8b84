#pragma once
// Base of every data-table row class. A row is created empty and filled only by one of
// its parses; the table owns it for the life of the process. A failed parse leaves a
// short reason (the column and its text) in ParseError so the table can name it.

#include "platform/framework/DataTableBinary.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform
{

class DataRowBase
{
public:
    virtual ~DataRowBase() = default;

    virtual int32_t Id() const = 0;
    // One text line of the table; userData is passed through and not read.
    virtual bool ParseDataRow(std::string_view dataRowString, const void* userData) = 0;
    // The row data of one binary record: bytes [startIndex, startIndex + length) of dataRowBytes.
    virtual bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length, const void* userData) = 0;
    // Writes the binary row data (Id and every column), for table tools and tests.
    virtual void WriteDataRow(DataTableBinaryWriter& writer) const = 0;

    const std::string& ParseError() const { return m_ParseError; }

protected:
    void SetParseError(std::string error) { m_ParseError = std::move(error); }

private:
    std::string m_ParseError;
};

} // namespace Platform
