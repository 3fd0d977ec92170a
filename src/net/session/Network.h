#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "net/session/KXServerInfo.h"
#include "net/wire/ActionFlag.h"
#include "net/wire/Protocol.h"

namespace tarnvale {

class Player;
struct HttpRequest;
struct HttpResponse;
struct MSG_INFO;
struct _stGuildCreateInfo;
struct _stNameInfo;
struct sEvent_NetMessageData;

// Which web request failed.
enum eNetworkError : int32_t {
    eLoginRequestError = 0,
    eRequestPrePayFailed = 1,
    eRequestPayFailed = 2,
    eRequestPeople18 = 3,
    eRequestWXLogin = 4,
    eRequestQQGroupFailed = 5,
    eRequestRecommendFailed = 6,
    eRequestAccountForget = 7,
    eRequestRegionUrlFailed = 8,
};

// The client's network front: the session with the game server, the requests sent to it, and the web service.
class Network : public SceneSingleton<Network> {
public:
    // In place of a block coordinate: no block.
    static constexpr uint32_t kNoBlock = 0xFFFFFFFF;

    // Runs the handlers of everything that has arrived.
    void Process();

    // Connection and login
    void Connect(uint32_t idServer);
    void ConnectLastServer();
    // The developer's entry: a test account on a server of this machine.
    void ConnectLocalServer();
    // The server at the end of the chain of merges; 0 when the chain is broken or circular.
    uint32_t RecursionLastUnionServer(uint32_t idServer) const;
    uint32_t GetServerId() const { return _idServer; }
    // Ignores the next loss of the connection.
    void SetNotAutoReconnect() { _bNotAutoReconnect = true; }
    void AutoReconnect();
    void DelayReconnect();
    // From now on a role list goes to the login window again. Call it on exit to the login screen.
    void EndReconnect() { _bReconnect = false; }
    void Request_Login();
    void Delay_Request_Login();
    void Request_SelectRole(uint32_t idRole);
    void Request_NewRole(const std::string& name, uint8_t ucFace);

    // Requests. One made while the connection is down is dropped and starts the reconnect.
    void Request_Action(uint32_t uAction, uint32_t uData1 = 0, uint32_t uData2 = 0, uint32_t uData3 = 0,
                        uint32_t uData4 = 0, uint32_t uData5 = 0, uint32_t idRole = 0, const std::string& text = {},
                        uint32_t uTextFixLen = 0);
    void Request_Action(uint32_t uAction, const std::vector<uint32_t>& listData, uint32_t uData2 = 0,
                        uint32_t uData3 = 0, uint32_t uData4 = 0, uint32_t uData5 = 0, uint32_t idRole = 0);
    void Request_Action(uint32_t uAction, const _stNameInfo& info, uint32_t uData1 = 0, uint32_t uData2 = 0,
                        uint32_t uData3 = 0, uint32_t uData4 = 0, uint32_t uData5 = 0, uint32_t idRole = 0);
    void Request_Action_CreateGuild(const _stGuildCreateInfo& info);
    void Request_CopymapAction(Player* player, bool bHPInfo, uint32_t uAction, uint32_t uData1 = 0, uint32_t uData2 = 0,
                               uint32_t uData3 = 0, uint32_t uData4 = 0, uint32_t uData5 = 0,
                               uint32_t xFuncBlock = kNoBlock, uint32_t yFuncBlock = kNoBlock);
    void Request_Mail_Action(int32_t action, uint32_t idMail);
    void Request_Chat(uint32_t idTalker, uint32_t uFace, uint32_t uChannel, const std::string& text,
                      const std::string& szTalker, uint32_t idTarget = 0);
    void Request_Feel(uint32_t uT, uint32_t uPower);

    // The web service
    std::string GetGobalUrl() const;
    void SetUrlRoot(const std::string& url);
    // The China root on that channel, else the region's; empty while that is unknown.
    std::string GetUrlRoot();
    void RequestPay(const std::string& productid, const std::string& iaptoken, const std::string& orderid,
                    const std::string& storeId, bool bRetry = false);
    void OnRequestPayFinish(const HttpRequest& request, const HttpResponse& response);
    // Whether the exchange succeeded; a failure is logged and passed to OnNetworkError.
    bool OnRequestFinish(const HttpRequest& request, const HttpResponse& response, eNetworkError error);
    void OnNetworkError(eNetworkError error);
    void RequestSendLog();
    static std::string EncodeBase64(const std::string& code);
    // Throws std::invalid_argument when the code is not Base64.
    static std::string DecodeBase64(const std::string& code);
    // The scramble that signs the account login, over bytes.
    static std::string ASCIIOR_ENC(const std::string& data);

    void OnStart() override;
    void OnDestroy() override;

private:
    static void Send(MSG_INFO& message);
    void _callback_OnConnectSuccess();
    void _callback_OnConnectFailed();
    void _callback_OnConnectTimeOut();
    void _callback_ReconnectCall();
    void _callback_ConnectResponse();
    void _callback_Msg_Rolelist(const sEvent_NetMessageData& event);

    std::vector<std::pair<eProtocalCommand, uint32_t>> _observers;
    uint32_t _uRequestContinueTimes = 0;
    std::string _strRootUrl;
    uint32_t _uPayFailedTimes = 0;
    std::optional<KXServerInfo> _lastserver;
    bool _bLastServerIsLocal = false;
    uint32_t _idServer = 0;
    bool _bReconnect = false;
    bool _bNotAutoReconnect = false;
    uint32_t _idLastRole = 0;
};

inline Network* Net() {
    return Network::Instance();
}

}  // namespace tarnvale
