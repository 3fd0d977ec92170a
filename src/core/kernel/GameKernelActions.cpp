// The frame that every action reply passes through. What each code does is in replies/.

#include "core/app/GameApplication.h"
#include "core/kernel/RecordLists.h"
#include "core/kernel/replies/Reply.h"

namespace tarnvale {
namespace {

using namespace replies;

constexpr uint32_t kUpdateGraceSeconds = 300;
constexpr uint32_t kLastPart = 1;

// The text is found by offset, as the reply's code is added to eGTDLoginErrorPWD. A new code shown
// here therefore needs a text at that distance.
void ShowNetworkEvent(uint32_t code) {
    Screens().ScreenTip().ShowNetworkLoading(false);
    Screens().Manager().ShowWnd(eUICommonType, eCDTTextDescNetworkEvent, eGTDLoginErrorPWD + code, code);
}

void AnnounceServerUpdate(GameKernel& kernel, const MSG_INFO_ACTION& msg) {
    // Kept as a moment rather than a countdown. Announced at 1000, the deadline is 1300, and
    // GetServerUpdateForceExitLeaveSeconds answers 200 at 1100.
    kernel._uSevrerUpdateForceExitTimes = kernel.GetServerTime() + kUpdateGraceSeconds;
    kernel._uServerUpdateMinutes = msg.uData1;
    Screens().Manager().ShowWnd(eUICommonType, eCDTTextDesc, eGTDServerUpdate);
    Screens().ScreenTip().ShowUpdateServerInfo();
}

// The player record arrives in four parts, of which the last three may repeat.
void ReceivePlayerRecord(GameKernel& kernel, const MSG_INFO_ACTION& msg) {
    // The first part becomes the record itself and discards any earlier one. The later parts only
    // append to its lists, so they are dropped when it has not come yet.
    if (msg.usAction == actionRoleEnterMapI) {
        kernel._stPlayerInfo = msg.stPlayerData;
        kernel._uServerBornTime = msg.uData2;
        return;
    }
    if (!kernel._stPlayerInfo || !msg.stPlayerData) {
        Log::Error("action {0} came before the first part of the player record", msg.usAction);
        return;
    }
    RecordLists::Append(kernel._stPlayerInfo->listMolin, msg.stPlayerData->listMolin);
    RecordLists::Append(kernel._stPlayerInfo->listBackpack, msg.stPlayerData->listBackpack);
    RecordLists::Append(kernel._stPlayerInfo->listAdventureBackpack, msg.stPlayerData->listAdventureBackpack);
    // A fourth part with another uData3 only adds its lists. The game is entered on the last one,
    // when the lists are complete.
    if (msg.usAction == actionRoleEnterMapIV && msg.uData3 == kLastPart) {
        kernel._uWorldBossHP = msg.uData4;
        kernel.OnEnterGame();
    }
}

// The steps that need no player. True when the reply is finished with.
bool ApplySessionReply(GameKernel& kernel, const MSG_INFO_ACTION& msg) {
    switch (msg.usAction) {
        case actionLoginErrorPWD:
        case actionKickDisconnect:
        case actionKickFeelTimeOver:
        case actionKickOtherLogin:
        case actionKickErrorNetVersion:
        case actionKickIPMoreConnect:
        case actionKickWaitingMoment:
        // False lets the reply go on to the handler tables, so a code can be shown here and still
        // have a handler of its own.
        case actionAccountLock: ShowNetworkEvent(msg.usAction); return false;
        case actionServerUpdate: AnnounceServerUpdate(kernel, msg); return false;
        case actionServerMessageTip: Screens().Manager().ShowDialogTip(msg.szContext); return true;
        case actionServerMessageDlg:
        case actionServerMessageUrl: ShowDialogTip(eGTDServerMessageTip); return true;
        case actionRoleEnterMapI:
        case actionRoleEnterMapII:
        case actionRoleEnterMapIII:
        case actionRoleEnterMapIV: ReceivePlayerRecord(kernel, msg); return true;
        case actionOtherLogoutWaitingReLogin: Net()->Delay_Request_Login(); return false;
        default: return false;
    }
}

// The tables are searched in the order written here and the first match wins, so a code listed in
// two families is served by the earlier one.
const Handler* FindHandler(uint32_t code) {
    for (const HandlerTable family :
         {PlayerHandlers(), HeroHandlers(), BattleHandlers(), MissionHandlers(), GuildHandlers(), DungeonHandlers()}) {
        for (const Handler& handler : family) {
            if (static_cast<uint32_t>(handler.code) == code) return &handler;
        }
    }
    return nullptr;
}

// A shop purchase carries the same tail, but books it by itself.
bool IsRewardReply(uint32_t code) {
    return MSG_INFO_ACTION::CarriesReward(code) && code != actionShopBuy;
}

}  // namespace

void GameKernel::OnMsgCallback_Action(const MSG_INFO_ACTION& msg) {
    if (ApplySessionReply(*this, msg)) return;
    Player* player = LocalPlayer();
    if (!player) {
        // With no player, an actionUnlaw reply is shown with the account lock's text. Other
        // replies that get this far are dropped without a log entry.
        if (msg.usAction == actionUnlaw) ShowNetworkEvent(actionAccountLock);
        return;
    }

    if (const Handler* handler = FindHandler(msg.usAction)) {
        Reply reply{msg, *this, *player, *player->GetPlayerData()};
        if (IsRewardReply(msg.usAction)) {
            // The order matters: showRewards and apply both run after BookRewards and see what it
            // has changed. An entry whose code passes IsRewardReply needs a showRewards that can
            // be called.
            BookRewards(reply);
            handler->showRewards(reply);
        }
        handler->apply(reply);
    } else if (msg.usAction != actionServerUpdate) {
        // actionServerUpdate is exempt because ApplySessionReply has already dealt with it, so
        // having no handler is no error there.
        Log::Error("OnMsgCallback_Action CMD{0} ACTION{1}", static_cast<int32_t>(_MSG_ACTION), msg.usAction);
    }
    player->SetAttrNeedCalculate();
    Screens().Manager().UpdateUIInfo();
}

}  // namespace tarnvale
