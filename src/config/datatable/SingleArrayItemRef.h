#pragma once
// Cell types of list columns. An item list holds (item id, amount, seconds) items and an
// id list holds single ids; an empty cell is no list at all (std::nullopt), not an empty one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{

// Base of one list item: built from its text, a null or empty text leaves every field 0.
class ArrayBaseRef
{
public:
    virtual ~ArrayBaseRef() = default;
    virtual void ReadValue(std::string_view strValue) = 0;
};

class SingleArrayItemInfoRef : public ArrayBaseRef
{
public:
    SingleArrayItemInfoRef() = default;
    explicit SingleArrayItemInfoRef(std::string_view strValue);
    // "itemId[,num[,second]]"; bad pieces log an error and read as 0, extra pieces are ignored.
    void ReadValue(std::string_view strValue) override;
    std::string ToText() const;

    int32_t itemId = 0;
    int32_t num = 0;
    int32_t second = 0; // duration of timed items (buffs, unlimited lives); 0 for ordinary items

    bool operator==(const SingleArrayItemInfoRef& other) const
    {
        return itemId == other.itemId && num == other.num && second == other.second;
    }
};

class SingleArrayItemIdRef : public ArrayBaseRef
{
public:
    SingleArrayItemIdRef() = default;
    explicit SingleArrayItemIdRef(std::string_view strValue);
    void ReadValue(std::string_view strValue) override;
    std::string ToText() const;

    int32_t itemId = 0;

    bool operator==(const SingleArrayItemIdRef& other) const { return itemId == other.itemId; }
};

using SingleArrayItemInfoRefList = std::optional<std::vector<SingleArrayItemInfoRef>>;
using SingleArrayItemIdRefList = std::optional<std::vector<SingleArrayItemIdRef>>;

} // namespace Orvik
