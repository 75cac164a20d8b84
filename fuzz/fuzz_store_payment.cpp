// The body of a payment request to the store stand-in (POST /pay, from any local process).
// Every body gets an answer: 200 with a result, or a refusal that names why; a body the store
// takes, asked again, gets the same answer.

#include "FuzzSupport.h"
#include "server/StoreService.h"

#include <nlohmann/json.hpp>

using namespace Orvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    // "unknown" keeps nothing, so no run writes the store's folder.
    static Server::StoreService store(std::move(*GameServer::StoreSigningKey::Generate()), "/nonexistent/store",
                                      "unknown", [] { return int64_t{1}; });
    const std::string body(OrvikFuzz::AsText(data, size));
    const auto [status, answer] = store.Pay(body);
    const nlohmann::json reply = nlohmann::json::parse(answer, nullptr, false);
    FUZZ_REQUIRE(reply.is_object());
    if (status == 200)
    {
        FUZZ_REQUIRE(reply.value("result", "") == "unknown");
        FUZZ_REQUIRE(store.Pay(body).second == answer);
    }
    else
        FUZZ_REQUIRE(status == 400 && reply.contains("error"));
    return 0;
}
