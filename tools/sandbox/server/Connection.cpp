/*
 * Serves one client on a thread of its own: it greets the client, then reads, decrypts and handles
 * frames until the socket closes. Each frame passes through Handle, which opens the transaction,
 * and Dispatch, which picks the step: log in, choose a role, then play. The world's session map
 * decides who plays a role, so a connection that has been replaced there can do nothing more.
 * Deliver and Close may be called from other threads, since any transaction can post to any
 * session.
 */
#include "sandbox/server/Connection.h"

#include "net/transport/SocketManager.h"
#include "sandbox/kit/Accounts.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/RoleLife.h"

namespace tarnvale::sandbox {
namespace {

constexpr size_t kReadBytes = 16384;
constexpr size_t kMostRoles = 10;
// Frames are written under the world's lock, so a client that stops reading is dropped after this long.
constexpr std::chrono::seconds kSendTimeout{2};

template <class Message>
Message Decode(const sSocketData& frame) {
    Message message;
    message.DebuffFromClient(frame._data);
    return message;
}

void RunAction(Role& role, const sSocketData& frame) {
    MSG_INFO_ACTION header;
    Request request;
    request.tail = header.DebuffFromClient(frame._data);
    request.code = static_cast<eActionFlag>(header.usAction);
    // Assigning through Words replaces only that base part, so the code and tail set above
    // survive.
    static_cast<Words&>(request) = {header.idRole, header.uData1, header.uData2,
                                    header.uData3, header.uData4, header.uData5};
    const auto* handler = role.world.rules.actions.Find(request.code);
    // An unknown action is logged and skipped, and the connection stays open.
    if (!handler) return Log::Error("sandbox: unknown action {0}", request.code);
    (*handler)(role, request);
}

void RunDungeonAction(Role& role, const MSG_INFO_COPYMAP_ACTION& request) {
    const auto* handler = role.world.rules.dungeon.Find(static_cast<eCopymapAction>(request.usAction));
    if (!handler) return Log::Error("sandbox: unknown dungeon action {0}", request.usAction);
    (*handler)(role, request);
}

std::string Describe(const sSocketData& frame) {
    if (frame._protocallType != _MSG_ACTION) return Format("command {0}", frame._protocallType);
    // Reads only the leading action number, so that a refused frame can be named without decoding
    // it all.
    return Format("action {0}", ByteStreamBuff(frame._data).Read_uShort());
}

}  // namespace

// The thread is the last member in the header, so it starts serving only when the others are
// ready.
Connection::Connection(World& world, Socket socket)
    : _world(world), _socket(std::move(socket)), _peerPort(_socket.PeerPort()) {}

// Closing wakes a blocked Receive so that the join can end. The thread still runs Leave, which
// needs the world's lock, so never destroy a connection while holding that lock.
Connection::~Connection() {
    Close();
    _thread.join();
}

void Connection::Deliver(const Bytes& frame) {
    if (_closed) return;
    // The cipher works in place and the frame is const, so a copy is encrypted.
    Bytes bytes = frame;
    _cipher.EncryptBuff(bytes);
    ++_framesSent;
    try {
        _socket.Send(bytes);
    } catch (const std::system_error&) {
        // The exception must not get out: Deliver runs in Flush, perhaps for another client's
        // request that is already committed.
        Close();
    }
}

void Connection::Close() {
    _closed = true;
    _socket.Shutdown();
}

bool Connection::HasAnswered(const Traffic& client) const {
    // Before the greeting all counters are 0 and would match, although the client is still owed a
    // frame.
    const bool greeted = _framesSent > 0;
    // The client is known by its port, and the counts must agree both ways. A frame counts as
    // handled only after its transaction has sent the replies, so equal counts mean that nothing
    // is under way.
    return _peerPort == client.localPort && greeted && !_closed && _framesHandled == client.framesSent &&
           _framesSent == client.framesReceived;
}

void Connection::Serve() {
    try {
        _socket.SetSendTimeout(kSendTimeout);
        MSG_INFO_CONNECT_RESPONSE greeting;
        // Sent through a transaction so that it is written under the world's lock like other
        // frames.
        _world.Transact([&] { _world.Post(*this, greeting); });
        ReceiveFrames();
    } catch (const std::exception& error) {
        Log::Info("sandbox: closing a connection: {0}", error.what());
    }
    Close();
    Leave();
    // Set last: GameServer removes finished connections, and the join there then has next to
    // nothing to wait for.
    _finished = true;
}

void Connection::ReceiveFrames() {
    DataBuffer frames(kReadBytes);
    Bytes chunk(kReadBytes);
    while (const size_t count = _socket.Receive(chunk)) {
        // Only the first count bytes are new; the rest of the chunk is left over from earlier
        // reads.
        const std::span received(chunk.data(), count);
        _cipher.DecryptBuff(received);
        frames.AddBuffer(received);
        // A read may end inside a frame or bring several, so the buffer gathers bytes and this
        // loop takes out what is complete.
        for (sSocketData frame; frames.GetData(frame); ++_framesHandled) Handle(frame);
    }
}

// A refusal or an ordinary failure costs the client only this one frame, whose changes are undone.
// A malformed message passes on to Serve, which ends the connection.
void Connection::Handle(const sSocketData& frame) {
    try {
        _world.Transact([&] { Dispatch(frame); });
    } catch (const Refusal& refusal) {
        Log::Warning("sandbox: refused {0}: {1}", Describe(frame), refusal.what());
        MSG_INFO_ACTION tip = Action(actionServerMessageTip);
        tip.szContext = refusal.what();
        // The failed transaction has dropped its posts, so the tip needs one of its own.
        if (refusal.shown) _world.Transact([&] { _world.Post(*this, tip); });
    } catch (const MalformedMessage&) {
        throw;
    } catch (const std::exception&) {
        Log::CurrentException();
    }
}

void Connection::Dispatch(const sSocketData& frame) {
    if (frame._protocallType == _MSG_CONNECT) return LogIn(Decode<MSG_INFO_CONNECT>(frame));
    if (frame._protocallType == _MSG_ROLE) return ChooseRole(Decode<MSG_INFO_ROLE>(frame));
    Role& role = Found(PlayingRole(), "not in the game");
    Play(role, frame);
    // The hooks below see settled values. Commit settles the role once more for whatever they
    // change.
    role.Settle();
    _world.rules.afterRequest.Run(role);
}

void Connection::LogIn(const MSG_INFO_CONNECT& login) {
    Require(_account.empty(), "already logged in");
    if (login.uProtocolVersion != kProtocolVersion) return Kick(*this, actionKickErrorNetVersion);
    const std::optional<Account> account =
        SignIn(_world, WithoutFilling(login.szAccount), WithoutFilling(login.szPassword));
    if (!account) return Kick(*this, actionLoginErrorPWD);
    _account = account->name;
    MSG_INFO_ROLELIST list;
    for (const Role* role : _world.RolesOf(_account))
        list._arrInfo.push_back(std::make_shared<_stRoleSynch>(role->data));
    _world.Post(*this, list);
}

void Connection::ChooseRole(const MSG_INFO_ROLE& choice) {
    // The account is looked up again because it may have been deleted since the login.
    Require(_world.store.FindAccount(_account) && !PlayingRole(), "no role can be chosen now");
    const bool create = choice.uAction == MSG_INFO_ROLE::kCreate;
    // Applies only to creation: a tenth role is allowed, an eleventh is not.
    RequireOrTell(!create || _world.RolesOf(_account).size() < kMostRoles,
                  "This account has no room for another role.");
    Role& role = create ? CreateRole(_world, _account, choice.stRoleRegInfo)
                        : Found(_world.EditRole(choice.stRoleRegInfo.idRole), "no such role");
    Require(role.account == _account, "another account's role");
    if (Session* other = _world.SessionOf(role.Id())) {
        Kick(*other, actionKickOtherLogin);
        // With its entry gone, the older connection finds in Leave that it was not playing, and
        // does not report the role as having left.
        _world.SetSession(role.Id(), nullptr);
    }
    _idRole = role.Id();
    EnterGame(role, *this);
}

void Connection::Play(Role& role, const sSocketData& frame) {
    switch (frame._protocallType) {
        case _MSG_ACTION: return RunAction(role, frame);
        case _MSG_FEEL: return AnswerHeartbeat(role, Decode<MSG_INFO_FEEL>(frame));
        case _MSG_COPYMAP: return RunDungeonAction(role, Decode<MSG_INFO_COPYMAP_ACTION>(frame));
        case _MSG_MAIL: return _world.rules.mail.Run(role, Decode<MSG_INFO_MAIL>(frame));
        case _MSG_TALK: return _world.rules.talk.Run(role, Decode<MSG_INFO_TALK>(frame));
        // Unlike an unknown action, an unknown command closes the connection.
        default: throw MalformedMessage("unknown command");
    }
}

void Connection::Leave() {
    // Two transactions: the world must forget this session even if a hook fails.
    bool wasPlaying = false;
    Log::Guarded([&] {
        _world.Transact([&] {
            // False for a connection that never chose a role or whose role was taken over by
            // another login.
            wasPlaying = _world.SessionOf(_idRole) == this;
            if (wasPlaying) _world.SetSession(_idRole, nullptr);
        });
        _world.Transact([&] {
            Role* role = wasPlaying ? _world.EditRole(_idRole) : nullptr;
            // Between the two transactions the role may have been deleted or entered from another
            // connection; in neither case has it left now.
            if (!role || role->IsOnline()) return;
            role->data.uLastOnlineTime = _world.Now();
            _world.rules.left.Run(*role);
        });
    });
}

void Connection::Kick(Session& session, eActionFlag reason) {
    MSG_INFO_ACTION notice = Action(reason);
    _world.Post(session, notice);
    // A playing client reconnects when its socket closes, and two of them would kick each other for ever. So the one
    // that was replaced keeps a connection on which it can do nothing.
    if (reason != actionKickOtherLogin) _world.Disconnect(session);
}

Role* Connection::PlayingRole() {
    // A remembered id is not enough: the session map must name this connection. That also covers a
    // role choice that failed, since Transact puts the map back.
    return _world.SessionOf(_idRole) == this ? _world.EditRole(_idRole) : nullptr;
}

}  // namespace tarnvale::sandbox
