#pragma once
// Buying, spending, giving back and granting items: "buy", "useItems", "rebackItems",
// "refreshBuff", "exchangeEnergy", "getEnergyBag", "advertReward", "giftReward".

#include "localserver/Message.h"

namespace Orvik::LocalServer
{
ORVIK_LOCAL_HANDLER(C2X_BuyPropItem, BuyRequestBean)
ORVIK_LOCAL_HANDLER(C2X_UseItem, UseItemsRequestBean)
ORVIK_LOCAL_HANDLER(C2X_ReBackItem, RebackItemsRequestBean)
ORVIK_LOCAL_HANDLER(C2X_RefreshBuff, RefreshBuffRequestBean)
ORVIK_LOCAL_HANDLER(C2X_EnergyBag, ExchangeEnergyRequestBean)
ORVIK_LOCAL_HANDLER(C2X_GetEnergyBag, GetEnergyBagRequestBean)
ORVIK_LOCAL_HANDLER(C2X_AdvertReward, AdvertRewardRequestBean)
ORVIK_LOCAL_HANDLER(C2X_GiftReward, GiftRewardRequestBean)
} // namespace Orvik::LocalServer
