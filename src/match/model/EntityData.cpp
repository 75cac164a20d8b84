#include "match/model/EntityData.h"

namespace Orvik::Match
{

int EntityData::GetComponentCount() const
{
    int count = 0;
    for (const auto& c : m_Components)
        if (c) ++count;
    return count;
}

} // namespace Orvik::Match
