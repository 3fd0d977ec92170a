/*
 * Checks how a byte stream is cut into frames, and how the client's connection behaves over a real
 * loopback socket while the fixture plays the server. Whatever reaches the client is queued in the
 * message center and handed to the observers by `Process`, which the tests call on their own
 * thread. The observers append to `events` and `bodies`, so a test acts first, then waits, then
 * compares the whole history in order.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Log.h"
#include "net/transport/DataBuffer.h"
#include "net/transport/Socket.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Encrypt.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<int32_t>;

class Transport : public testing::Test {
protected:
    // Codes 1 to 4 are the connection's own events, as the tests below show: connected, failed,
    // timed out, lost. The others are commands that come in frames.
    Transport() {
        for (int32_t command : {1, 2, 3, 4, 50, 1007, 1008}) {
            center->addObsever(static_cast<eProtocalCommand>(command), [this](const sEvent_NetMessageData& message) {
                events.push_back(message._eventType);
                bodies.push_back(message._eventData);
            });
        }
    }

    // The observers hold `this`, so both singletons are released here, before the fixture's
    // members are destroyed.
    ~Transport() override {
        SocketManager::ReleaseInstance();
        MessageCenter::ReleaseInstance();
    }

    void Connect() {
        client->Connect("127.0.0.1", listener.LocalPort());
        peer = listener.Accept();
        // Each connection starts its key stream from the beginning, so the peer's cipher must be
        // reset with it.
        cipher.Clear();
    }

    void PeerSends(Bytes bytes) {
        cipher.EncryptBuff(bytes);
        peer.Send(bytes);
    }

    Bytes PeerReads(size_t count) {
        Bytes bytes(count);
        // A receive may return only part of the bytes. Zero means the stream has ended, and then
        // the rest of the buffer was never received.
        for (size_t got = 0, step = 1; got < count && step > 0; got += step)
            step = peer.Receive(std::span(bytes).subspan(got));
        cipher.DecryptBuff(bytes);
        return bytes;
    }

    const Events& Await(size_t count) {
        // On a timeout the shorter history is returned, so a lost event shows as a failed
        // comparison and not as a hang.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        for (center->Process(); events.size() < count && std::chrono::steady_clock::now() < deadline;
             center->Process()) {
            std::this_thread::sleep_for(1ms);
        }
        return events;
    }

    MessageCenter* center = MessageCenter::Instance();
    SocketManager* client = SocketManager::Instance();
    // Port 0 lets the system choose a free port.
    Socket listener = Socket::Listen(0);
    Socket peer;
    Encrypt cipher;
    Events events;
    std::vector<Bytes> bodies;
};

TEST(Framing, ASplitAtAnyByteGivesTheSameFrames) {
    // The length counts its own two bytes and the command's two: 4 with command 50 has no body, 7
    // with 0x03F0 (1008) has three bytes.
    const Bytes stream{4, 0, 50, 0, 7, 0, 0xF0, 3, 1, 2, 3};
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        DataBuffer buffer;
        std::vector<Bytes> bodies;
        for (const auto part : {std::span(stream).first(cut), std::span(stream).subspan(cut)}) {
            buffer.AddBuffer(part);
            for (sSocketData frame; buffer.GetData(frame);) bodies.push_back(frame._data);
        }
        EXPECT_EQ(bodies, (std::vector<Bytes>{{}, {1, 2, 3}})) << cut;
    }
}

TEST(Framing, TheBufferReturnsToItsSmallestSizeAfterALargeFrame) {
    const Bytes large = DataToBytes(_MSG_ACTION, Bytes(39996, 7));
    DataBuffer buffer(16384);
    sSocketData frame;
    for (int i = 0; i < 2; ++i) buffer.AddBuffer(large);
    buffer.AddBuffer(std::span(large).first(10));
    // Each frame is 39996 + 4 = 40000 bytes, so two of them and 10 bytes of a third need 80010.
    EXPECT_EQ(buffer.GetBuffLength(), 80010u);
    ASSERT_TRUE(buffer.GetData(frame));
    EXPECT_EQ(buffer.GetBuffLength(), 40010u);  // what is not yet framed
    ASSERT_TRUE(buffer.GetData(frame));
    EXPECT_EQ(buffer.GetBuffLength(), 16384u);

    buffer.AddBuffer(std::span(large).subspan(10));
    EXPECT_EQ(buffer.GetBuffLength(), 40000u);
    ASSERT_TRUE(buffer.GetData(frame));
    EXPECT_EQ(frame._data, Bytes(39996, 7));
    EXPECT_EQ(buffer.GetBuffLength(), 16384u);
}

TEST_F(Transport, FramesArriveWholeAcrossReadsAndAWrappingKeyStream) {
    Connect();
    for (uint8_t byte : Bytes{5, 0, 0xEF, 3, 9}) PeerSends({byte});
    PeerSends({4, 0, 0xEB, 3, 4, 0, 4, 0, 4, 0, 50, 0});  // nobody's command, a forged event, a greeting
    // With its 4 byte head the body makes 65535, the largest length 16 bits can hold. Two such
    // frames also carry the key stream past 65536 bytes, where it wraps.
    const Bytes large(65531, 0xAB);
    for (int i = 0; i < 2; ++i) PeerSends(DataToBytes(_MSG_ACTION, large));
    ASSERT_EQ(Await(5), (Events{1, 1007, 50, 1008, 1008}));
    EXPECT_EQ(bodies[1], Bytes{9});
    EXPECT_EQ(bodies[4], large);
}

TEST_F(Transport, SendsInOrderAndFlushesOnClose) {
    Connect();
    client->SendMsgBase(_MSG_FEEL, {7});
    client->SendMsgBase(_MSG_ACTION, {});
    EXPECT_EQ(client->GetTraffic().framesSent, 2u);
    // 65532 + 4 is 65536, one more than the length field can hold.
    EXPECT_THROW(client->SendMsgBase(_MSG_ACTION, Bytes(65532)), std::length_error);
    client->Close();
    EXPECT_EQ(PeerReads(9), (Bytes{5, 0, 0xEF, 3, 7, 4, 0, 0xF0, 3}));
    EXPECT_EQ(Await(2), (Events{1, 4}));
}

TEST_F(Transport, FailuresAreEvents) {
    // The listener is gone at the end of this statement, so nobody listens on its port.
    const uint16_t closedPort = Socket::Listen(0).LocalPort();
    client->Connect("127.0.0.1", closedPort);
    // The port is open, but a host name in place of a numeric address must still end in event 2.
    client->Connect("localhost", listener.LocalPort());
    client->SendMsgBase(_MSG_FEEL, {});

    // A listener whose backlog is full lets further connects hang.
    const Socket busy = Socket::Listen(0, 0);
    // The sockets are kept, since closing them could free places in the backlog.
    std::vector<Socket> waiting;
    while (auto socket = Socket::Connect("127.0.0.1", busy.LocalPort(), 100ms)) waiting.push_back(std::move(*socket));
    client->SetConnectTimeout(100ms);
    client->Connect("127.0.0.1", busy.LocalPort());
    EXPECT_EQ(Await(4), (Events{2, 2, 4, 3}));
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(Transport, ALostConnectionLeavesNothingToTheNext) {
    Connect();
    // The length promises 9 bytes and only 3 come. If they stayed in the buffer, the next
    // connection's first frame would be misread.
    PeerSends({9, 0, 50});
    peer = {};
    ASSERT_EQ(Await(2), (Events{1, 4}));
    // The loss alone does not end the connected state; `Close` does, and it adds no second event
    // 4.
    EXPECT_TRUE(client->IsConnected());
    client->Close();
    Connect();
    PeerSends({4, 0, 50, 0, 3, 0, 50, 0});  // the second length cannot frame anything
    EXPECT_EQ(Await(5), (Events{1, 4, 1, 50, 4}));
}

TEST_F(Transport, AHandlerMayCloseOrThrowAndTheSameCallGoesOn) {
    std::vector<std::string> logged;
    const auto listening = Log::Listen([&logged](const LogEntry& entry) {
        if (entry.type == LogType::Exception) logged.push_back(entry.text);
    });
    // This observer comes after the fixture's for the same command, so 50 is recorded before it
    // closes and throws.
    center->addObsever(_MSGSCK_CONNECT_RESPONSE, [this](const sEvent_NetMessageData&) {
        client->Close();
        throw MalformedMessage("short");
    });
    Connect();
    PeerSends({4, 0, 50, 0, 5, 0, 0xEF, 3, 9});
    // Waits without processing until 1, 50 and 1007 are all queued, so that a single `Process`
    // call meets them together with the 4 that `Close` adds.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (center->Queued() < 3 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    center->Process();
    EXPECT_EQ(events, (Events{1, 50, 1007, 4}));
    EXPECT_EQ(center->Queued(), 0u);
    Log::Deliver();
    EXPECT_EQ(logged, std::vector<std::string>{"short"});
}

TEST_F(Transport, HandlersRunInTurnAndWhatTheyQueueComesInTheSameStep) {
    center->addObsever(_MSGSCK_CONNECT_RESPONSE, [this](const sEvent_NetMessageData&) {
        events.push_back(-50);
        client->Close();
        client->SendMsgBase(_MSG_FEEL, {});  // no connection: a loss
    });
    Connect();
    client->Connect("127.0.0.1", listener.LocalPort());  // connected already, so nothing happens
    PeerSends({4, 0, 50, 0});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (center->Queued() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    center->Process();
    // Both 4s were queued while 50 was being handled, one by `Close` and one by the failed send.
    EXPECT_EQ(events, (Events{1, 50, -50, 4, 4}));
}

}  // namespace
}  // namespace tarnvale
