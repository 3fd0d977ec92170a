#pragma once

#include <span>

#include "net/wire/ByteStreamBuff.h"
#include "net/wire/Protocol.h"

namespace tarnvale {

// One frame, deciphered.
struct sSocketData {
    Bytes _data;
    eProtocalCommand _protocallType = _MSG_NORMAL;
};

// Header and body, not yet enciphered. Throws std::length_error when the body does not fit a frame.
Bytes DataToBytes(eProtocalCommand command, std::span<const uint8_t> body);

// Cuts a deciphered byte stream into frames.
class DataBuffer {
public:
    explicit DataBuffer(int32_t minBuffLen = 0);

    void AddBuffer(std::span<const uint8_t> data);
    // Takes the front frame once it is whole. Throws MalformedMessage on a length shorter than the header, after which
    // the stream cannot be framed again.
    bool GetData(sSocketData& frame);

private:
    Bytes _buff;
    size_t _consumed = 0;
};

}  // namespace tarnvale
