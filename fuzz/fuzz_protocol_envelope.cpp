// The protocol envelope as the game reads it: the answer's bytes after decryption (and the
// bytes as posted, through the cipher). Whatever decodes must write back and decode to the
// same bytes again; a failure leaves nothing behind for the next input.

#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/ProtocolEnvelope.h"
#include "net/protocol/ProtocolFacade.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
template <class Decode, class Encode> void RoundTrip(std::string_view bytes, Decode decode, Encode encode)
{
    auto first = decode(bytes, nullptr);
    if (!first) return;
    auto written = encode(*first, nullptr);
    if (!written) return; // e.g. a body whose method is absent: readable, not writable
    auto second = decode(*written, nullptr);
    if (!second) std::abort();
    auto rewritten = encode(*second, nullptr);
    if (!rewritten || *rewritten != *written) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool initialised = (Orvik::ProtocolFacade::Initialize(), true);
    (void)initialised;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip(bytes, Orvik::ProtocolEnvelope::DecodeResponse, Orvik::ProtocolEnvelope::EncodeResponse);
    RoundTrip(bytes, Orvik::ProtocolEnvelope::DecodeRequest, Orvik::ProtocolEnvelope::EncodeRequest);
    if (auto plain = Orvik::CommunicationConvertor::DecryptConvert(bytes))
        RoundTrip(*plain, Orvik::ProtocolEnvelope::DecodeResponse, Orvik::ProtocolEnvelope::EncodeResponse);
    return 0;
}
