// Any bytes as the deciphered stream from the server, through to the reply handlers, the model and the windows.
#include "SignedIn.h"
#include "engine/scene/Scene.h"
#include "net/transport/DataBuffer.h"
#include "net/transport/MessageCenter.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Messages.h"

using namespace tarnvale;

namespace {

template <class Message>
bool Reads(const Bytes& body) {
    try {
        Message().Debuff(body);
        return true;
    } catch (const MalformedMessage&) {
        return false;
    }
}

// Every body meets its record's reader here, broken ones too. One that cannot be read is only logged and dropped
// by the client, so just the readable ones go on to the handlers, where any exception logged is a finding.
bool Readable(const sSocketData& frame) {
    switch (frame._protocallType) {
        case _MSG_ROLELIST: return Reads<MSG_INFO_ROLELIST>(frame._data);
        case _MSG_RANK: return Reads<MSG_INFO_RANK_LIST>(frame._data);
        case _MSG_FRIENDLIST: return Reads<MSG_INFO_FRIEND_LIST>(frame._data);
        case _MSG_MAIL: return Reads<MSG_INFO_MAIL>(frame._data);
        case _MSG_FEEL: return Reads<MSG_INFO_FEEL>(frame._data);
        case _MSG_ACTION: return Reads<MSG_INFO_ACTION>(frame._data);
        case _MSG_TALK: return Reads<MSG_INFO_TALK>(frame._data);
        case _MSG_COPYMAP: return Reads<MSG_INFO_COPYMAP_ACTION>(frame._data);
        default: return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Pilot& pilot = SignedInClient();
    SocketManager::Instance()->divertSends = [](auto&&...) {};
    DataBuffer stream;
    stream.AddBuffer({data, size});
    try {
        for (sSocketData frame; stream.GetData(frame);) {
            // The lowest commands are the connection's own events, which no frame may carry.
            if (frame._protocallType >= _MSG_NORMAL && Readable(frame))
                MessageCenter::Instance()->Enqueue({frame._protocallType, frame._data});
        }
    } catch (const MalformedMessage&) {
        // The transport would close the connection here.
    }
    MessageCenter::Instance()->Process();
    Time::SetScale(1);
    Scene::Current().Advance();
    RequireNoException(pilot);
    return 0;
}
