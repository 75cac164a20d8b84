/*
 * Signs purchase receipts with an Ed25519 private key and checks them with the public one, using
 * OpenSSL. Signing turns the receipt into JSON, signs those bytes and joins both parts as Base64
 * around a dot. Verifying goes the other way and reads the JSON only after the signature has
 * matched. Both sides apply the same field limits, so a receipt that can be signed can also be
 * read back. The key classes each own one OpenSSL key, held as a void pointer so that the header
 * needs no OpenSSL types.
 */
#include "gameserver/StoreReceipt.h"

#include "frame/util/Base64Helper.h"
#include "platform/engine/Folders.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace Orvik::GameServer
{
namespace
{
EVP_PKEY* Key(void* key)
{
    return static_cast<EVP_PKEY*>(key);
}

std::string PemOf(EVP_PKEY* key, bool privatePart)
{
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr) return {};
    const int written = privatePart ? PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr)
                                    : PEM_write_bio_PUBKEY(bio, key);
    std::string text;
    if (written == 1)
    {
        char* data = nullptr;
        // The data still belongs to the BIO, so it is copied into text before the BIO is freed.
        const long size = BIO_get_mem_data(bio, &data);
        if (size > 0) text.assign(data, static_cast<size_t>(size));
    }
    BIO_free(bio);
    return text;
}

EVP_PKEY* ReadPem(const std::string& pem, bool privatePart)
{
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (bio == nullptr) return nullptr;
    EVP_PKEY* key = privatePart ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr)
                                : PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // PEM can carry other key types, such as RSA; those are freed and refused here, so callers
    // only ever get an Ed25519 key or null.
    if (key != nullptr && EVP_PKEY_id(key) != EVP_PKEY_ED25519)
    {
        EVP_PKEY_free(key);
        return nullptr;
    }
    return key;
}

// These are the exact bytes that get signed. The verifier checks the bytes it received and does
// not rebuild them, so key order and spacing need not be reproduced.
std::string PayloadOf(const StoreReceipt& receipt)
{
    const nlohmann::json payload = {
        {"order", receipt.order}, {"product", receipt.product}, {"player", receipt.player}, {"time", receipt.timeMs}};
    // Text that is no UTF-8 is signed with its bad bytes replaced, never a thrown error.
    return payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Say(std::string* error, std::string why)
{
    if (error) *error = std::move(why);
}

bool FieldsSignable(const StoreReceipt& receipt)
{
    const auto fits = [](const std::string& field)
    { return !field.empty() && field.size() <= StoreReceipt::LongestField; };
    return fits(receipt.order) && fits(receipt.product);
}

// Each byte of a field written out in the payload takes six characters at most ("\u00XX"),
// and Base64 makes four of every three: the longest receipt a store signs still reads.
constexpr size_t LongestPayload = 2 * 6 * StoreReceipt::LongestField + 128;
// Worked out: 2 * 6 * 128 + 128 = 1664 payload bytes, which become 2220 Base64 characters; with
// the dot and 88 characters for a 64-byte signature that is 2309, below 4096. Raising LongestField
// may require raising LongestText too.
static_assert((LongestPayload + 2) / 3 * 4 + 1 + 88 <= StoreReceipt::LongestText);
} // namespace

StoreSigningKey::StoreSigningKey(void* key) : m_Key(key) {}

StoreSigningKey::~StoreSigningKey()
{
    // Freeing null does nothing, so a moved-from key is destroyed without harm.
    EVP_PKEY_free(Key(m_Key));
}

StoreSigningKey::StoreSigningKey(StoreSigningKey&& other) noexcept : m_Key(other.m_Key)
{
    other.m_Key = nullptr;
}

StoreSigningKey& StoreSigningKey::operator=(StoreSigningKey&& other) noexcept
{
    // The key held before passes to other and is freed with it.
    std::swap(m_Key, other.m_Key);
    return *this;
}

std::optional<StoreSigningKey> StoreSigningKey::Generate()
{
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY* key = nullptr;
    // The steps stop at the first failure, and key is still null then, so only the context needs
    // freeing.
    const bool made = context != nullptr && EVP_PKEY_keygen_init(context) == 1 && EVP_PKEY_keygen(context, &key) == 1;
    EVP_PKEY_CTX_free(context);
    if (!made) return std::nullopt;
    return StoreSigningKey(key);
}

std::optional<StoreSigningKey> StoreSigningKey::FromPrivatePem(const std::string& pem, std::string* error)
{
    EVP_PKEY* key = ReadPem(pem, true);
    if (key == nullptr)
    {
        Say(error, "not an Ed25519 private key in PEM");
        return std::nullopt;
    }
    return StoreSigningKey(key);
}

std::optional<StoreSigningKey> StoreSigningKey::LoadOrCreate(const std::filesystem::path& file, std::string* error)
{
    std::error_code ec;
    // A file that exists but does not read as a key is reported and left alone; replacing it would
    // invalidate the public key already handed out.
    if (std::filesystem::exists(file, ec))
    {
        std::string text;
        Platform::ReadWholeFile(file, text);
        std::optional<StoreSigningKey> key = FromPrivatePem(text, error);
        // FromPrivatePem has set the reason whenever it returns none, so the file name can be put
        // in front of it.
        if (!key && error) *error = file.string() + ": " + *error;
        return key;
    }
    std::optional<StoreSigningKey> key = Generate();
    if (!key)
    {
        Say(error, "no Ed25519 key could be made");
        return std::nullopt;
    }
    // The private half is the store's alone: readable by its owner only, from the first byte.
    std::string why;
    // The key is returned only after it is stored; otherwise receipts could be signed with a key
    // that is gone after a restart.
    if (!Platform::WriteFileAtomic(file, key->PrivatePem(), &why, 0600))
    {
        Say(error, "cannot write " + file.string() + ": " + why);
        return std::nullopt;
    }
    return key;
}

std::string StoreSigningKey::PrivatePem() const
{
    return PemOf(Key(m_Key), true);
}

std::string StoreSigningKey::PublicPem() const
{
    return PemOf(Key(m_Key), false);
}

std::string StoreSigningKey::Sign(const StoreReceipt& receipt) const
{
    if (!FieldsSignable(receipt)) return {};
    const std::string payload = PayloadOf(receipt);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // An Ed25519 signature is 64 bytes; size goes in as the room available and comes back as the
    // length written.
    std::string signature(64, '\0');
    size_t size = signature.size();
    // No digest is named because Ed25519 does its own hashing and takes the whole message in one
    // call.
    const bool signedOk = context != nullptr &&
                          EVP_DigestSignInit(context, nullptr, nullptr, nullptr, Key(m_Key)) == 1 &&
                          EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                                         reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) == 1;
    EVP_MD_CTX_free(context);
    if (!signedOk) return {};
    signature.resize(size);
    // The dot is not in the Base64 alphabet, so the first one found always marks the end of the
    // payload.
    return Base64Helper::Encode(payload) + "." + Base64Helper::Encode(signature);
}

StoreReceiptVerifier::~StoreReceiptVerifier()
{
    EVP_PKEY_free(Key(m_Key));
}

std::unique_ptr<StoreReceiptVerifier> StoreReceiptVerifier::FromPublicPem(const std::string& pem, std::string* error)
{
    EVP_PKEY* key = ReadPem(pem, false);
    if (key == nullptr)
    {
        Say(error, "not an Ed25519 public key in PEM");
        return nullptr;
    }
    return std::unique_ptr<StoreReceiptVerifier>(new StoreReceiptVerifier(key));
}

// Checks run from cheap to costly: length and dot, Base64, signature, JSON shape, then field
// limits. The player and time come back as signed, with no check of their values.
std::optional<StoreReceipt> StoreReceiptVerifier::Verify(const std::string& text, std::string* error) const
{
    // A receipt is short; a long text is no receipt and is not decoded.
    const size_t dot = text.find('.');
    if (text.size() > StoreReceipt::LongestText || dot == std::string::npos)
    {
        Say(error, "not a receipt");
        return std::nullopt;
    }
    const std::optional<std::string> payload = Base64Helper::Decode(std::string_view(text).substr(0, dot));
    const std::optional<std::string> signature = Base64Helper::Decode(std::string_view(text).substr(dot + 1));
    if (!payload || !signature)
    {
        Say(error, "not a receipt");
        return std::nullopt;
    }
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Only a result of 1 means a match; OpenSSL also reports errors with other values.
    const bool valid =
        context != nullptr && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, Key(m_Key)) == 1 &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                         reinterpret_cast<const unsigned char*>(payload->data()), payload->size()) == 1;
    EVP_MD_CTX_free(context);
    if (!valid)
    {
        Say(error, "the signature is not the store's");
        return std::nullopt;
    }
    // Parsing without exceptions yields a discarded value for bad JSON, which fails the is_object
    // test below.
    const nlohmann::json fields = nlohmann::json::parse(*payload, nullptr, false);
    // Types are tested first because get would throw on a wrong one; a time written as 1.5 is
    // refused here.
    if (!fields.is_object() || !fields.contains("order") || !fields["order"].is_string() ||
        !fields.contains("product") || !fields["product"].is_string() || !fields.contains("player") ||
        !fields["player"].is_number_integer() || !fields.contains("time") || !fields["time"].is_number_integer())
    {
        Say(error, "the signed payload is not a receipt");
        return std::nullopt;
    }
    StoreReceipt receipt;
    receipt.order = fields["order"].get<std::string>();
    receipt.product = fields["product"].get<std::string>();
    receipt.player = fields["player"].get<int64_t>();
    receipt.timeMs = fields["time"].get<int64_t>();
    if (receipt.order.empty())
    {
        Say(error, "the receipt has no order id");
        return std::nullopt;
    }
    // An empty order was answered above, so this catches an empty product or a field over 128
    // bytes.
    if (!FieldsSignable(receipt))
    {
        Say(error, "the receipt's order id or product is not one a store signs");
        return std::nullopt;
    }
    return receipt;
}
} // namespace Orvik::GameServer
