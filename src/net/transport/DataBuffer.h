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
    /// Room for `count` more bytes, to receive and decipher in place, which spares a copy of every read. Only what
    /// `Commit` then counts is framed; the room lasts until the next call.
    std::span<uint8_t> Reserve(size_t count);
    void Commit(size_t count);
    // Takes the front frame once it is whole. Throws MalformedMessage on a length shorter than the header, after which
    // the stream cannot be framed again.
    bool GetData(sSocketData& frame);
    /// The bytes it holds memory for.
    size_t GetBuffLength() const { return _buff.size(); }

private:
    /// Moves what is not yet framed into a buffer of the smallest size, or of its own size when that is larger.
    void ShrinkToHeld();

    size_t _minBuffLen;
    /// Framed bytes, then those not yet framed up to `_end`; the rest is room.
    Bytes _buff;
    size_t _consumed = 0;
    size_t _end = 0;
};

}  // namespace tarnvale
