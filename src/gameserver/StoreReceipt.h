#pragma once
// The store's signed receipt of a purchase: who bought which product under which store order,
// and when. The store signs it with its own Ed25519 key; a server checks it with the public key
// only, so neither the game nor the player's data folder can make one.
//
// Text form: Base64(payload) "." Base64(signature); the payload is the JSON object
// {"order": text, "product": text, "player": number, "time": Unix ms}.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Orvik::GameServer
{
struct StoreReceipt
{
    std::string order;   // the store's order id, unique over every store
    std::string product; // the product key the game asked the store for
    int64_t player = 0;  // the game server's player id
    int64_t timeMs = 0;
    bool operator==(const StoreReceipt&) const = default;

    // The longest order id and product key a store signs or a server takes: every receipt of
    // fields this long, written out, fits the longest text Verify reads.
    static constexpr size_t LongestField = 128;
    static constexpr size_t LongestText = 4096;
};

// A store's key pair; only the store process holds one with its private half.
class StoreSigningKey
{
public:
    ~StoreSigningKey();
    StoreSigningKey(StoreSigningKey&&) noexcept;
    StoreSigningKey& operator=(StoreSigningKey&&) noexcept;

    static std::optional<StoreSigningKey> Generate();
    // The private key in PEM; none (why in error) when the text is no Ed25519 private key.
    static std::optional<StoreSigningKey> FromPrivatePem(const std::string& pem, std::string* error = nullptr);
    // The key kept in file (PEM, made readable by its owner only when made here); a missing
    // file gets a fresh key. None when the file does not read as a key or cannot be written.
    static std::optional<StoreSigningKey> LoadOrCreate(const std::filesystem::path& file, std::string* error);

    std::string PrivatePem() const;
    std::string PublicPem() const;
    // The receipt's text; empty when it cannot be signed or a field is empty or longer than
    // StoreReceipt::LongestField.
    std::string Sign(const StoreReceipt& receipt) const;

private:
    explicit StoreSigningKey(void* key);
    void* m_Key = nullptr; // EVP_PKEY
};

// Checks receipts against one store's public key.
class StoreReceiptVerifier
{
public:
    ~StoreReceiptVerifier();
    StoreReceiptVerifier(const StoreReceiptVerifier&) = delete;
    StoreReceiptVerifier& operator=(const StoreReceiptVerifier&) = delete;

    // None (why in error) when the text is no Ed25519 public key in PEM.
    static std::unique_ptr<StoreReceiptVerifier> FromPublicPem(const std::string& pem, std::string* error = nullptr);
    // The receipt when its signature is the store's and its payload reads with fields a store
    // signs; none otherwise (why in error).
    std::optional<StoreReceipt> Verify(const std::string& text, std::string* error = nullptr) const;

private:
    explicit StoreReceiptVerifier(void* key) : m_Key(key) {}
    void* m_Key = nullptr; // EVP_PKEY
};
} // namespace Orvik::GameServer
