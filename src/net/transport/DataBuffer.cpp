/*
 * Builds outgoing frames and cuts incoming bytes back into them. A frame starts with its total
 * length, header included, then its command. A reader calls Reserve, writes into the room, calls
 * Commit with the count received, then GetData until it returns false. Throughout, _consumed <=
 * _end <= _buff.size().
 */
#include "net/transport/DataBuffer.h"

#include <algorithm>

namespace tarnvale {

Bytes DataToBytes(eProtocalCommand command, std::span<const uint8_t> body) {
    const size_t length = Constants::HEAD_LEN + body.size();
    if (length > Constants::MAX_FRAME_LEN) throw std::length_error("the body does not fit a frame");
    ByteStreamBuff header;
    header.Write_uShort(static_cast<uint16_t>(length));
    header.Write_uShort(static_cast<uint16_t>(command));
    Bytes frame = header.ToArray();
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

DataBuffer::DataBuffer(int32_t minBuffLen)
    : _minBuffLen(minBuffLen > 0 ? static_cast<size_t>(minBuffLen) : 1024), _buff(_minBuffLen) {}

void DataBuffer::AddBuffer(std::span<const uint8_t> data) {
    std::ranges::copy(data, Reserve(data.size()).begin());
    Commit(data.size());
}

std::span<uint8_t> DataBuffer::Reserve(size_t count) {
    const auto held = _buff.begin() + static_cast<ptrdiff_t>(_consumed);
    // Slides the unframed bytes to the front so that the space of finished frames is used again:
    // with _consumed 6 and _end 10, four bytes move and the new room starts at 4.
    std::copy(held, _buff.begin() + static_cast<ptrdiff_t>(_end), _buff.begin());
    _end -= std::exchange(_consumed, 0);
    if (_buff.size() < _end + count) _buff.resize(_end + count);
    return std::span(_buff).subspan(_end, count);
}

void DataBuffer::Commit(size_t count) {
    _end = std::min(_end + count, _buff.size());
}

bool DataBuffer::GetData(sSocketData& frame) {
    const std::span<const uint8_t> held = std::span(_buff).first(_end).subspan(_consumed);
    if (held.size() < Constants::HEAD_LEN) return false;
    // Low byte first: bytes 10 and 1 mean 10 + 1 * 256 = 266.
    const size_t length = held[0] | held[1] << 8;
    if (length < Constants::HEAD_LEN) throw MalformedMessage("frame shorter than its header");
    // Nothing is consumed yet, so the next call starts at this same header.
    if (held.size() < length) return false;
    frame._protocallType = static_cast<eProtocalCommand>(held[2] | held[3] << 8);
    frame._data.assign(held.begin() + Constants::HEAD_LEN, held.begin() + length);
    _consumed += length;
    ShrinkToHeld();
    return true;
}

void DataBuffer::ShrinkToHeld() {
    // A large frame must not keep its memory for the rest of the connection.
    const size_t held = _end - _consumed;
    // The minimum keeps ordinary small frames from causing a new allocation each time.
    const size_t size = std::max(held, _minBuffLen);
    if (_buff.size() <= size) return;
    Bytes smaller(size);
    std::copy(_buff.begin() + static_cast<ptrdiff_t>(_consumed), _buff.begin() + static_cast<ptrdiff_t>(_end),
              smaller.begin());
    _buff = std::move(smaller);
    _consumed = 0;
    _end = held;
}

}  // namespace tarnvale
