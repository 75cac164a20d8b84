#include "net/protocol/CommunicationConvertor.h"

#include "net/protocol/ProtocolKeys.h"

#include <algorithm>
#include <array>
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

// A context a thread for each key and direction, keyed once: setting the key at every call
// freed and rebuilt the context and its key schedule for each request a server handles. A
// call starts a kept one over with its key as it stands (nothing of the call before remains).
struct Keyed
{
    std::array<char, KeyLength> key{};
    bool encrypt = false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx{nullptr, &EVP_CIPHER_CTX_free};
};

EVP_CIPHER_CTX* Context(std::string_view key, bool encrypt)
{
    constexpr size_t Slots = 4; // both keys of the build, each way
    thread_local std::array<Keyed, Slots> kept;
    thread_local size_t next = 0;
    for (Keyed& each : kept)
        if (each.ctx && each.encrypt == encrypt && std::equal(key.begin(), key.end(), each.key.begin()))
            return EVP_CipherInit_ex(each.ctx.get(), nullptr, nullptr, nullptr, nullptr, encrypt ? 1 : 0) == 1
                       ? each.ctx.get()
                       : nullptr;
    Keyed& slot = kept[next];
    next = (next + 1) % Slots;
    slot.ctx.reset();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), Cipher(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
        return nullptr;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1); // PKCS7
    std::copy(key.begin(), key.end(), slot.key.begin());
    slot.encrypt = encrypt;
    slot.ctx = std::move(ctx);
    return slot.ctx.get();
}

std::optional<std::string> Run(std::string_view bytes, std::string_view key, bool encrypt)
{
    if (key.size() != KeyLength) return std::nullopt;
    EVP_CIPHER_CTX* ctx = Context(key, encrypt);
    if (ctx == nullptr) return std::nullopt;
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
