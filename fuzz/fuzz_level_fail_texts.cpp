// Texts from tables and stored settings that the level's fail and won panels read: the
// first byte picks one (a basic value "id,count" or a stored pack start time), the rest is
// the text. Nothing may crash; the coins come out 0 unless the second field is a number, and
// a pack is offered only with whole seconds left.

#include "FuzzSupport.h"
#include "level/result/GiftPackChooser.h"
#include "level/result/PassLevelRules.h"

using namespace Orvik;
using namespace Orvik::Level;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    if (size == 0) return 0;
    const std::string text(OrvikFuzz::AsText(data + 1, size - 1));
    if (data[0] % 2 == 0)
    {
        const int coins = PassLevelRules::ExtraCoins(text);
        FUZZ_REQUIRE(coins == 0 || text.find(',') != std::string::npos);
        return 0;
    }
    GiftPackInputs in;
    in.TryAgainCount = 1;
    in.InGame = true;
    in.TopLevel = 30;
    in.NowMs = 1'800'000'000'000;
    in.Product = [](int id) -> std::optional<GiftPackProduct> {
        return GiftPackProduct{id, 1, 20, 3600};
    };
    in.IsBought = [](int) { return false; };
    in.StoredText = [&text](const std::string&) { return text; };
    const auto choice = GiftPackChooser::CheckIceGiftOrBattlePass({{1, 11, 1, "", 1}}, in);
    if (choice) FUZZ_REQUIRE(choice->IceCountDownTime >= 0);
    GiftPackChooser::CountdownText(static_cast<double>(text.size()) - 8);
    return 0;
}
