#include "net/transport/DataBuffer.h"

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

DataBuffer::DataBuffer(int32_t minBuffLen) {
    _buff.reserve(minBuffLen > 0 ? minBuffLen : 1024);
}

void DataBuffer::AddBuffer(std::span<const uint8_t> data) {
    _buff.erase(_buff.begin(), _buff.begin() + std::exchange(_consumed, 0));
    _buff.insert(_buff.end(), data.begin(), data.end());
}

bool DataBuffer::GetData(sSocketData& frame) {
    const std::span<const uint8_t> held = std::span(_buff).subspan(_consumed);
    if (held.size() < Constants::HEAD_LEN) return false;
    const size_t length = held[0] | held[1] << 8;
    if (length < Constants::HEAD_LEN) throw MalformedMessage("frame shorter than its header");
    if (held.size() < length) return false;
    frame._protocallType = static_cast<eProtocalCommand>(held[2] | held[3] << 8);
    frame._data.assign(held.begin() + Constants::HEAD_LEN, held.begin() + length);
    _consumed += length;
    return true;
}

}  // namespace tarnvale
