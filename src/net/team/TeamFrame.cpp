/*
 * Turns payloads into length-prefixed frames and cuts them back out of a byte stream. The reader
 * appends what Feed gets to one buffer and moves a read offset forward as Next hands out frames,
 * so a caller feeds a piece and then calls Next until it stops answering Frame. A bad length is
 * final: the buffer is dropped and later input is ignored, because the next frame's start can no
 * longer be known.
 */
#include "net/team/TeamFrame.h"

#include <cstring>

namespace Orvik::TeamWire
{
std::optional<std::string> EncodeFrame(std::string_view payload)
{
    if (payload.empty() || payload.size() > MaxMessageSize) return std::nullopt;
    const auto size = static_cast<uint32_t>(payload.size());
    std::string frame;
    frame.reserve(FrameHeaderSize + payload.size());
    // Most significant byte first: a payload of 300 bytes gets the prefix 00 00 01 2C.
    frame.push_back(static_cast<char>((size >> 24) & 0xFF));
    frame.push_back(static_cast<char>((size >> 16) & 0xFF));
    frame.push_back(static_cast<char>((size >> 8) & 0xFF));
    frame.push_back(static_cast<char>(size & 0xFF));
    frame.append(payload);
    return frame;
}

void FrameReader::Feed(const char* data, size_t size)
{
    if (m_Broken || size == 0) return;
    // drop what was consumed before growing, so a long connection does not keep every frame
    if (m_Read > 0 && m_Read == m_Buffer.size())
    {
        m_Buffer.clear();
        m_Read = 0;
    }
    else if (m_Read > 64 * 1024)
    {
        // Erasing moves the unread tail to the front, so it waits until more than 64 KiB has been
        // consumed rather than running for each frame.
        m_Buffer.erase(m_Buffer.begin(), m_Buffer.begin() + static_cast<std::ptrdiff_t>(m_Read));
        m_Read = 0;
    }
    m_Buffer.insert(m_Buffer.end(), data, data + size);
}

FrameReader::Result FrameReader::Next()
{
    if (m_Broken) return Result::BadLength;
    const size_t available = m_Buffer.size() - m_Read;
    if (available < FrameHeaderSize) return Result::NeedMore;
    const auto* head = reinterpret_cast<const unsigned char*>(m_Buffer.data() + m_Read);
    const uint32_t length =
        (uint32_t{head[0]} << 24) | (uint32_t{head[1]} << 16) | (uint32_t{head[2]} << 8) | uint32_t{head[3]};
    if (length == 0 || length > MaxMessageSize)
    {
        m_Broken = true;
        m_BadLength = length;
        m_Buffer.clear();
        m_Read = 0;
        return Result::BadLength;
    }
    // The header is not consumed yet, so the next call reads the same length again. A 300-byte
    // payload needs 304 bytes available.
    if (available < FrameHeaderSize + length) return Result::NeedMore;
    // Overwrites the previous payload; a caller that still needs it must copy it before calling
    // Next again.
    m_Payload.assign(m_Buffer.data() + m_Read + FrameHeaderSize, length);
    m_Read += FrameHeaderSize + length;
    return Result::Frame;
}

std::string HexOf(std::string_view bytes)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 3);
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (i > 0) text.push_back('-');
        const auto b = static_cast<unsigned char>(bytes[i]);
        text.push_back(Digits[b >> 4]);
        text.push_back(Digits[b & 0x0F]);
    }
    return text;
}
} // namespace Orvik::TeamWire
