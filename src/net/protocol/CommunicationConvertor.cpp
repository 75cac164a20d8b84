#include "net/protocol/CommunicationConvertor.h"

#include "net/protocol/ProtocolKeys.h"

#include <memory>
#include <openssl/evp.h>

namespace Orvik
{
namespace
{
constexpr size_t KeyLength = 24; // AES-192

// Looked up once: naming the cipher at every call made the library search its providers and
// take its locks for each request a server handles.
const EVP_CIPHER* Cipher()
{
    static const EVP_CIPHER* const fetched = EVP_CIPHER_fetch(nullptr, "AES-192-ECB", nullptr);
    return fetched != nullptr ? fetched : EVP_aes_192_ecb();
}

// One context a thread, set up again for each call.
EVP_CIPHER_CTX* Context()
{
    thread_local const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                                           &EVP_CIPHER_CTX_free);
    return ctx.get();
}

std::optional<std::string> Run(std::string_view bytes, std::string_view key, bool encrypt)
{
    if (key.size() != KeyLength) return std::nullopt;
    EVP_CIPHER_CTX* ctx = Context();
    if (ctx == nullptr) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx, Cipher(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1) return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx, 1); // PKCS7
    if (!encrypt && bytes.size() % 16 != 0) return std::nullopt;
    std::string out(bytes.size() + 16, '\0');
    int written = 0;
    int tail = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx, outBytes, &written, reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<int>(bytes.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx, outBytes + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}
} // namespace

std::optional<std::string> CommunicationConvertor::AESEncrypt(std::string_view bytes, std::string_view key)
{
    return Run(bytes, key, true);
}

std::optional<std::string> CommunicationConvertor::AESDecrypt(std::string_view bytes, std::string_view key)
{
    return Run(bytes, key, false);
}

std::optional<std::string> CommunicationConvertor::EncryptConvert(std::string_view bytes)
{
    return AESEncrypt(bytes, ProtocolKeys::AES_ENCRYPT_KEY);
}

std::optional<std::string> CommunicationConvertor::DecryptConvert(std::string_view bytes)
{
    return AESDecrypt(bytes, ProtocolKeys::AES_DECRYPT_KEY);
}

std::optional<std::string> CommunicationConvertor::DecryptRequest(std::string_view bytes)
{
    return AESDecrypt(bytes, ProtocolKeys::AES_ENCRYPT_KEY);
}

std::optional<std::string> CommunicationConvertor::EncryptResponse(std::string_view bytes)
{
    return AESEncrypt(bytes, ProtocolKeys::AES_DECRYPT_KEY);
}
} // namespace Orvik
