#pragma once

#include <cstdint>

namespace tarnvale {

// The command of a frame. 1 to 4 are local connection events and never travel.
enum eProtocalCommand : int32_t {
    _MSGSCK_CLIENT_CONNECT_SUCCESS = 1,
    _MSGSCK_CLIENT_CONNECT_FAILED = 2,
    _MSGSCK_CLIENT_CONNECT_OUTTIME = 3,
    _MSGSCK_CLIENT_CONNECT_RECONNECTCALL = 4,
    _MSGSCK_CONNECT_RESPONSE = 50,
    _MSG_NORMAL = 1000,
    _MSG_CONNECT = 1001,
    _MSG_ROLELIST = 1002,
    _MSG_ROLE = 1003,
    _MSG_RANK = 1004,
    _MSG_FRIENDLIST = 1005,
    _MSG_MAIL = 1006,
    _MSG_FEEL = 1007,
    _MSG_ACTION = 1008,
    _MSG_TALK = 1009,
    _MSG_COPYMAP = 1010,
};

enum eCopymapAction : int32_t {
    eCAEnter,
    eCASweep,
    eCAMove,
    eCAUseItem,
    eCAReliveTeam,
    eCABlockClear,
    eCABlockUpdateHPLosePercent,
    eCASelectRune,
    eCARemainsChest,
    eCAExit,
};

// The frame header: the total length, then the command, 16 bits each.
struct Constants {
    static constexpr int32_t HEAD_DATA_LEN = 2;
    static constexpr int32_t HEAD_TYPE_LEN = 2;
    static constexpr int32_t HEAD_LEN = HEAD_DATA_LEN + HEAD_TYPE_LEN;
    static constexpr int32_t MAX_FRAME_LEN = 65535;
};

inline constexpr uint32_t kProtocolVersion = 20220315;

}  // namespace tarnvale
