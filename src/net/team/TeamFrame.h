#pragma once
// Framing of the team connection: a 4-byte big-endian payload length, then the payload (one
// encoded MessageWrapper). A payload is 1 to 8192 bytes; a length of 0 or above 8192 read
// from the stream is a broken peer and ends the connection.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::TeamWire
{
inline constexpr size_t FrameHeaderSize = 4;
inline constexpr size_t MaxMessageSize = 8192; // payload only, the prefix not counted

// The frame of one payload; none when the payload is empty or above the limit.
std::optional<std::string> EncodeFrame(std::string_view payload);

// Cuts frames out of a byte stream fed in pieces of any size.
class FrameReader
{
public:
    enum class Result
    {
        NeedMore, // nothing complete yet
        Frame,    // `Payload()` holds the next payload
        BadLength // a length of 0 or above the limit: the stream is unusable from here
    };

    void Feed(const char* data, size_t size);
    // The next complete frame, if any. After BadLength every call answers BadLength.
    Result Next();
    const std::string& Payload() const { return m_Payload; }
    uint32_t BadLengthValue() const { return m_BadLength; }
    size_t Buffered() const { return m_Buffer.size() - m_Read; }

private:
    std::vector<char> m_Buffer;
    size_t m_Read = 0;
    std::string m_Payload;
    bool m_Broken = false;
    uint32_t m_BadLength = 0;
};

// Each byte as two upper-case hexadecimal digits, joined by "-" (the channel's debug lines).
std::string HexOf(std::string_view bytes);
} // namespace Orvik::TeamWire
