// Continue gifts: specials placed on random plain pieces when the player continues.
#include "match/model/BoardContext.h"
#include "platform/core/Log.h"

#include <optional>

namespace Orvik::Match
{

using Constant::ExploderType;
using Constant::ItemType;

namespace
{
bool CanTakeGift(const ItemData& item)
{
    return item.HasComponent<Color>() && !item.HasComponent<Exploder>() && item.ItemType() != ItemType::Exploder &&
           !item.HasComponent<Blocker>();
}
} // namespace

void BoardContext::RebirthGiftCreat()
{
    if (m_Host->IsReplayMode()) return; // the register already holds the recorded lists
    const int n = m_Host->TryAgainCountNoAD();
    const int t = std::min(n, 5);
    for (const GoodsGiftRow& row : m_Host->GetGoodsRows())
    {
        if (row.Type != t || row.Item.size() < 2) continue;
        for (const auto& [itemId, num] : row.Item)
        {
            if (itemId == Constant::RebirthGift) continue;
            const int times = num <= 1 ? 1 : num;
            for (int k = 0; k < times; ++k)
                m_Host->AddStepNumPropItem(n, itemId);
        }
    }
}

void BoardContext::CreateGiftRebirth()
{
    const int n = m_Host->IsReplayMode() ? tryAgainCount : m_Host->TryAgainCountNoAD();
    const std::vector<int> gifts = m_Host->GetAddStepGiftByNum(n);
    if (gifts.empty()) return;

    std::vector<ExploderType> specials;
    for (int propId : gifts)
    {
        // A bad id in the goods table skips that gift only: the player keeps the others.
        if (const std::optional<ExploderType> special = Constant::ExploderOfProp(propId)) specials.push_back(*special);
    }

    std::vector<int> placed;
    for (ExploderType special : specials)
    {
        // Without any plain piece to take it the draw would never end: place fewer gifts.
        // The check draws nothing, so the normal sequence is unchanged.
        bool anyCell = false;
        for (int i = 0; i < MaxTile && !anyCell; ++i)
            anyCell = CanTakeGift(itemMap[i]);
        if (!anyCell)
        {
            Platform::Log::Warning("BoardContext.CreateGiftRebirth: no plain piece left for a gift; {0} not placed",
                                   static_cast<int>(special));
            break;
        }
        int index = Random(99);
        while (!CanTakeGift(itemMap[index]))
            index = Random(99);

        AddMatchOtherCommand(m_Commands->NormalChessFlyCommand(index, 0, *this, 0));
        ItemData& item = itemMap[index];
        item.CleanItemData();
        item.SetItemType(ItemType::Exploder);
        item.AddComponent<Exploder>()->Value = special;
        placed.push_back(index);
    }
    if (View == nullptr) return;
    for (int index : placed)
        if (IItemView* view = View->GetView(RowOf(index), ColOf(index))) view->RefreshExploder(itemMap[index], true);
}

} // namespace Orvik::Match
