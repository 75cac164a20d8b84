// A store receipt as the game server reads it from an "order" request. The first byte picks
// the text: the bytes as they come (forged or broken receipts), or a receipt of the rest as
// its order id signed by the store's key (when the store would sign it). A receipt that
// verifies carries its fields whole: signed again, it verifies to the same receipt.

#include "FuzzSupport.h"
#include "frame/util/Base64Helper.h"
#include "gameserver/StoreReceipt.h"

using namespace Orvik::GameServer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    static const StoreSigningKey key = std::move(*StoreSigningKey::Generate());
    static const std::unique_ptr<StoreReceiptVerifier> verifier = StoreReceiptVerifier::FromPublicPem(key.PublicPem());
    FUZZ_REQUIRE(verifier != nullptr);
    if (size == 0) return 0;
    const std::string rest(OrvikFuzz::AsText(data + 1, size - 1));
    std::string text = rest;
    if (data[0] % 2 == 1)
    {
        // Any order id: one a store signs reads back as it was; one too long or empty is not
        // signed at all.
        const StoreReceipt made{rest, "1", 1, 1};
        text = key.Sign(made);
        const bool signable = !rest.empty() && rest.size() <= StoreReceipt::LongestField;
        FUZZ_REQUIRE(text.empty() == !signable);
        if (signable && Orvik::Base64Helper::IsValidUtf8(rest)) FUZZ_REQUIRE(verifier->Verify(text) == made);
    }
    std::string why;
    if (const std::optional<StoreReceipt> receipt = verifier->Verify(text, &why))
    {
        FUZZ_REQUIRE(!receipt->order.empty());
        FUZZ_REQUIRE(verifier->Verify(key.Sign(*receipt)) == receipt);
    }
    else
        FUZZ_REQUIRE(!why.empty());
    return 0;
}
