#pragma once
// The cipher step of the protocol: AES-192 in ECB mode with PKCS7 padding over the whole
// envelope, requests and answers with their own key texts (build settings). OpenSSL EVP does
// the work. Any failure (key of the wrong length, input that is no whole number of blocks,
// bad padding) gives none.
// This cipher only obscures: it has no integrity check; https carries the protection.

#include <optional>
#include <string>
#include <string_view>

namespace Orvik
{
class CommunicationConvertor
{
public:
    static std::optional<std::string> AESEncrypt(std::string_view bytes, std::string_view key);
    static std::optional<std::string> AESDecrypt(std::string_view bytes, std::string_view key);

    static std::optional<std::string> EncryptConvert(std::string_view bytes); // request key
    static std::optional<std::string> DecryptConvert(std::string_view bytes); // response key

    // The server's side of the same pair (the loopback test server and the capture tool).
    static std::optional<std::string> DecryptRequest(std::string_view bytes);
    static std::optional<std::string> EncryptResponse(std::string_view bytes);
};
} // namespace Orvik
