#pragma once
// A small, strict XML reader for the dictionary texts: elements, attributes, the five
// named entities and character references, comments, processing instructions and
// CDATA. No DTDs (a document type declaration is refused). Never throws.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvik::MiniXml
{

struct Element
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes; // document order
    std::vector<std::unique_ptr<Element>> children;              // elements only

    const std::string* Attribute(std::string_view attributeName) const;
};

struct ParseResult
{
    std::unique_ptr<Element> root; // null on failure
    std::string error;             // why it failed, with the byte offset
};

ParseResult Parse(std::string_view text);

} // namespace Orvik::MiniXml
