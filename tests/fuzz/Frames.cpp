// Any bytes as the deciphered stream from the server, through to the reply handlers, the model and the windows.
#include "SignedIn.h"
#include "engine/scene/Scene.h"
#include "net/transport/DataBuffer.h"
#include "net/transport/MessageCenter.h"
#include "net/transport/SocketManager.h"

using namespace tarnvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Pilot& pilot = SignedInClient();
    SocketManager::Instance()->divertSends = [](auto&&...) {};
    DataBuffer stream;
    stream.AddBuffer({data, size});
    try {
        for (sSocketData frame; stream.GetData(frame);) {
            // The lowest commands are the connection's own events, which no frame may carry.
            if (frame._protocallType >= _MSG_NORMAL)
                MessageCenter::Instance()->Enqueue({frame._protocallType, frame._data});
        }
    } catch (const MalformedMessage&) {
        // The transport would close the connection here.
    }
    while (MessageCenter::Instance()->Queued() > 0) {
        try {
            MessageCenter::Instance()->Process();
        } catch (const MalformedMessage&) {
            // Logged and dropped.
        }
    }
    Time::SetScale(1);
    Scene::Current().Advance();
    RequireNoException(pilot);
    return 0;
}
