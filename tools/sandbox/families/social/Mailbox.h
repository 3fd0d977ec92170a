#pragma once

#include "sandbox/kit/Role.h"

namespace tarnvale::sandbox {

// The client words most kinds of mail itself, around `number`; only system and holiday mails need a body.
struct Letter {
    eMailType kind = eMailTypeSystem;
    uint32_t number = 0;  // such as the rank reached
    uint32_t idDroptable = 0;
    uint32_t idItem = 0;  // in place of a drop table
    uint32_t amount = 1;
    std::string body;
};

// Reaches the role at once, or at its next login. A full mailbox loses its oldest mail.
void SendMail(Role& role, const Letter& letter);

}  // namespace tarnvale::sandbox
