/*
 * Reads and writes the columns of a data row, as text or as binary, one call per column in table
 * order. Both readers keep their first error and then leave further values untouched, so a row can
 * read all its columns and test Ok once at the end. List columns travel as text in both forms and
 * go through DataTableExtension.
 */
#include "config/datatable/DataRowIO.h"

#include "config/datatable/DataTableExtension.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableText.h"

#include <fmt/format.h>

namespace Orvik
{

// The cells are views, not copies, so the text behind line must outlive the reader.
DataRowTextReader::DataRowTextReader(std::string_view line) : m_Columns(Platform::SplitDataRowColumns(line)) {}

bool DataRowTextReader::Next(const char* column, std::string_view& cell)
{
    if (!Ok()) return false;
    // A line of 3 columns serves two reads, since m_Next starts at 1; the third is reported
    // missing. Skip does no check, so running past the end shows up at the next Read.
    if (m_Next >= m_Columns.size())
    {
        m_Error = fmt::format("column '{0}' is missing (the line has {1} columns).", column, m_Columns.size());
        return false;
    }
    cell = m_Columns[m_Next++];
    return true;
}

void DataRowTextReader::Fail(const char* column, std::string_view cell, const char* type)
{
    m_Error = fmt::format("column '{0}' text '{1}' is not a valid {2}.", column, cell, type);
}

void DataRowTextReader::Read(const char* column, int32_t& value)
{
    std::string_view cell;
    // Fail runs only when Next delivered a cell, so the message about a missing column is not
    // overwritten.
    if (Next(column, cell) && !Platform::ParseInt32Cell(cell, value)) Fail(column, cell, "int");
}

void DataRowTextReader::Read(const char* column, float& value)
{
    std::string_view cell;
    if (Next(column, cell) && !Platform::ParseFloatCell(cell, value)) Fail(column, cell, "float");
}

void DataRowTextReader::Read(const char* column, bool& value)
{
    std::string_view cell;
    if (Next(column, cell) && !Platform::ParseBoolCell(cell, value)) Fail(column, cell, "bool");
}

void DataRowTextReader::Read(const char* column, std::string& value)
{
    std::string_view cell;
    if (Next(column, cell)) value.assign(cell);
}

void DataRowTextReader::Read(const char* column, SingleArrayItemInfoRefList& value)
{
    std::string_view cell;
    // No error is recorded for the content of a list cell; whatever the parser returns becomes the
    // value.
    if (Next(column, cell)) value = DataTableExtension::ParseSingleArrayItemInfoRef(cell);
}

void DataRowTextReader::Read(const char* column, SingleArrayItemIdRefList& value)
{
    std::string_view cell;
    if (Next(column, cell)) value = DataTableExtension::ParseSingleArrayItemIdRef(cell);
}

void DataRowBinaryReader::Fail(const char* column)
{
    // The reader was built on bytes + startIndex, so the position does not include startIndex.
    m_Error =
        fmt::format("column '{0}' at byte {1} runs past the row data or is malformed.", column, m_Reader.Position());
}

void DataRowBinaryReader::Read(const char* column, int32_t& value)
{
    // After a failure the position no longer lines up with a column, so nothing more is read.
    if (Ok() && !m_Reader.ReadInt32(value)) Fail(column);
}

void DataRowBinaryReader::Read(const char* column, float& value)
{
    if (Ok() && !m_Reader.ReadFloat(value)) Fail(column);
}

void DataRowBinaryReader::Read(const char* column, bool& value)
{
    if (Ok() && !m_Reader.ReadBool(value)) Fail(column);
}

void DataRowBinaryReader::Read(const char* column, std::string& value)
{
    if (Ok() && !m_Reader.ReadString(value)) Fail(column);
}

void DataRowBinaryReader::Read(const char* column, SingleArrayItemInfoRefList& value)
{
    std::string text;
    if (!Ok()) return;
    // Returns before the assignment, so the caller's list keeps its old content.
    if (!m_Reader.ReadString(text)) return Fail(column);
    value = DataTableExtension::ParseSingleArrayItemInfoRef(text);
}

void DataRowBinaryReader::Read(const char* column, SingleArrayItemIdRefList& value)
{
    std::string text;
    if (!Ok()) return;
    if (!m_Reader.ReadString(text)) return Fail(column);
    value = DataTableExtension::ParseSingleArrayItemIdRef(text);
}

void DataRowBinaryWriter::Write(const SingleArrayItemInfoRefList& value)
{
    // The binary reader parses this text back, so ToText and the matching Parse function must
    // agree on the format.
    m_Writer.WriteString(DataTableExtension::ToText(value));
}

void DataRowBinaryWriter::Write(const SingleArrayItemIdRefList& value)
{
    m_Writer.WriteString(DataTableExtension::ToText(value));
}

void LogNumberedGroupIdError(const char* stem, int id)
{
    // The pattern is joined at run time, hence fmt::runtime; stem must hold no braces. Stem "Item"
    // with id 7 gives "GetItem with invalid id '7'."
    Platform::Log::Error("{0}", fmt::format(fmt::runtime(std::string("Get") + stem + " with invalid id '{0}'."), id));
}

void LogNumberedGroupIndexError(const char* stem, int index)
{
    // Stem "Item" with index -1 gives "GetItemAt with invalid index '-1'."
    Platform::Log::Error("{0}",
                         fmt::format(fmt::runtime(std::string("Get") + stem + "At with invalid index '{0}'."), index));
}

} // namespace Orvik
