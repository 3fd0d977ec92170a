// Any bytes as the deciphered stream from the server, through to the reply handlers, the model and the windows, and
// on to a drawn frame: the hub, the chat window and a ranking show, so the text of other players reaches the layout.
#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "SignedIn.h"
#include "core/base/Settings.h"
#include "core/kernel/GameKernel.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "net/transport/DataBuffer.h"
#include "net/transport/MessageCenter.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Messages.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/guiManager.h"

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

bool SameEntries(const RoleInfoCache& a, const RoleInfoCache& b) {
    return a._info == b._info && a._time == b._time;
}

/// Records are compared by address: a list holds the same ones or it has changed.
template <class T>
bool SameEntries(const T& a, const T& b) {
    if constexpr (std::ranges::range<T>) {
        return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return SameEntries(x, y); });
    } else {
        return a == b;
    }
}

/// Some of the kernel's lists as they stood at one moment. Frames append to them, and a channel of chat loses only
/// one line a message, so without this they would grow from input to input.
template <auto... kLists>
class KernelLists {
public:
    KernelLists() : _kept(Kernel()->*kLists...) {}
    /// Whether any list had changed.
    bool PutBack() const {
        return std::apply([](const auto&... kept) { return (PutBack(Kernel()->*kLists, kept) | ...); }, _kept);
    }

private:
    template <class List>
    static bool PutBack(List& list, const List& kept) {
        if (SameEntries(list, kept)) return false;
        list = kept;
        return true;
    }

    std::tuple<std::remove_reference_t<decltype(Kernel()->*kLists)>...> _kept;
};

using GrowingLists =
    KernelLists<&GameKernel::_listMail, &GameKernel::_listFriends, &GameKernel::_listFriendSearchResult,
                &GameKernel::_arrChatList, &GameKernel::listPlayerInfoPool, &GameKernel::_listGuildSearch,
                &GameKernel::_listGuildApply, &GameKernel::_listGuildBlog, &GameKernel::arrGuildRankList,
                &GameKernel::_arrRankList, &GameKernel::_arrXGameRankList, &GameKernel::_arrPeakPVPRankList,
                &GameKernel::_listHotHeroInfo>;

/// A quarter of the pixels of the design size lays out the same text at a fraction of the cost of drawing it.
Pilot& SmallClient() {
    CurrentSettings().width = 640;
    CurrentSettings().height = 360;
    return SignedInClient();
}

/// What each input starts from: the signed-in client with the chat window and the power ranking open over the hub.
/// What an input opens is put away after it, and the kernel's lists go back to how they were, so that nothing piles
/// up to slow the inputs that follow and each input meets the same screens.
class Screens {
public:
    Screens() : pilot(SmallClient()) {
        for (const eUIGameWndType window : {eUIChatType, eUIRankType}) Gui()->ShowWnd(window, ShownWith(window));
        pilot.Run(1);
        for (int type = 0; type < eWndMax; ++type) _baseline[type] = Gui()->IsWndShow(eUIGameWndType(type));
        _lists.emplace();
        RequireNoException(pilot);
    }

    Pilot& pilot;
    Renderer& renderer = pilot.Drawing();

    void Restore() {
        if (guiCommon* common = Gui()->GetCommonWnd()) common->CloseDialogs();
        Gui()->ClearScreentTxt();
        for (int type = 0; type < eWndMax; ++type) {
            const auto window = eUIGameWndType(type);
            if (_baseline[type] && !Gui()->IsWndShow(window)) Gui()->ShowWnd(window, ShownWith(window));
            if (!_baseline[type] && Gui()->IsWndShow(window)) Gui()->HideWnd(window);
        }
        // The windows that show the lists read them again.
        if (_lists->PutBack()) Gui()->UpdateUIInfo();
    }

private:
    static int32_t ShownWith(eUIGameWndType window) {
        if (window == eUIChatType) return eCCWorld;
        if (window == eUIRankType) return eRTPowerRank;
        return 0;
    }

    std::array<bool, eWndMax> _baseline{};
    std::optional<GrowingLists> _lists;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Screens screens;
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
    screens.renderer.Draw();
    screens.Restore();
    RequireNoException(screens.pilot);
    return 0;
}
