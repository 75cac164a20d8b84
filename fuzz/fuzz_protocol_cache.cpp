// The offline request cache file as the game reads it: every entry it keeps must replay,
// that is, name a registered method and carry a record that decodes. Its number may be
// negative: numbers past the wrap are.

#include "frame/util/Base64Helper.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/ProtocolEnvelope.h"
#include "net/protocol/ProtocolFacade.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool initialised = (Orvik::ProtocolFacade::Initialize(), true);
    (void)initialised;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Orvik::CommunicationComponent::CacheFileFault fault;
    for (const Orvik::OfflineCacheProtocol& entry : Orvik::CommunicationComponent::ParseCacheText(text, 1, fault))
    {
        if (entry.requestTime == 0) std::abort();
        if (!entry.requestRaw) continue;
        auto bytes = Orvik::Base64Helper::Decode(*entry.requestRaw);
        if (!bytes || !Orvik::ProtocolEnvelope::DecodeRequestData(entry.methodName, *bytes)) std::abort();
    }
    return 0;
}
