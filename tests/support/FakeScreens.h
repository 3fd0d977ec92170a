/*
 * Replaces twelve screen interfaces with one object, so kernel and network code can run without
 * real windows. Calls that a player would notice are turned into lines of text, which a test
 * collects with Take and compares in order. Lasting state, such as open windows, the waiting sign
 * and the counters, is kept in public fields instead, and some of these also serve as input that a
 * test fills in beforehand.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/screens/Screens.h"
#include "engine/base/Format.h"
#include "model/Item.h"
#include "net/session/KXServerInfo.h"
#include "net/wire/HeroRecords.h"

namespace tarnvale {

// Stands in for the windows that the kernel and the network front call, and writes down what a player would notice.
class FakeScreens : public ManagerScreen,
                    public CommonScreen,
                    public ScreenTipScreen,
                    public LoginScreen,
                    public AccountScreen,
                    public ChannelScreen,
                    public PurchaseScreen,
                    public ChatScreen,
                    public RirActivityScreen,
                    public SelectTeamScreen,
                    public BattleResultScreen,
                    public NolveScreen {
public:
    using Lines = std::vector<std::string>;

    // What has happened since the last call.
    Lines Take() { return std::exchange(_seen, {}); }

    // Each call marks the window as showing, but a line is written only for the common window with
    // a first value other than 0. Showing a window twice leaves one entry, so a single hide closes
    // it.
    void ShowWnd(eUIGameWndType type, int32_t nData1, int32_t nData2, int32_t nData3) override {
        showing.insert(type);
        if (type == eUICommonType && nData1 != 0) Note("dialog {0} text {1}", nData1, nData2);
    }
    void HideWnd(eUIGameWndType type, int32_t) override { showing.erase(type); }
    void HideAllWnd() override { showing.clear(); }
    bool IsWndShow(eUIGameWndType type) override { return showing.contains(type); }
    // Counted rather than noted, so refreshes do not clutter the lines that a test compares.
    void UpdateUIInfo() override { ++refreshes; }
    void ShowTips(const std::string& text, const Color&, bool, _eCommonDialogType) override { Note("tip {0}", text); }
    void ShowDropItemPopList(const ItemList& items, uint32_t, uint32_t, uint32_t, bool) override {
        Note("drops{0}", Describe(items));
    }
    // There is no node to give, so the caller receives null and must cope with it.
    Node* ShowCommonInfo(_eCommonDialogType type, int32_t, int32_t, const std::string& text) override {
        Note("dialog {0} {1}", type, text);
        return nullptr;
    }
    // No space stands before the items in the pattern, because Describe puts one in front of each.
    // An empty list leaves just the title in its brackets.
    void ShowRewardResult(const ItemList& items, const std::string& title, uint32_t, uint32_t, uint32_t,
                          uint32_t) override {
        Note("rewards [{0}]{1}", title, Describe(items));
    }
    void ShowRewardResult(const ItemList& items, bool bWin, int32_t score, int32_t place) override {
        Note("result {0} score {1} place {2}{3}", bWin, score, place, Describe(items));
    }
    // Keeps the latest state alone; the time limit is ignored, so the sign stays until it is taken
    // down.
    void ShowNetworkLoading(bool bShow, float) override { waiting = bShow; }
    void ShowTV(const std::string& text, int32_t) override { Note("banner {0}", text); }
    void ShowCollectKey() override { Note("key"); }
    void OnRoleListNotification() override { Note("role list"); }
    void OnNewMessage(int32_t channel) override { Note("new chat {0}", channel); }
    void RequestOnLogin() override { Note("activity login"); }
    void OnClickBack(bool) override { Note("team closed"); }
    void OnChannelIAPResult(bool bSuccess) override { Note("purchase {0}", bSuccess); }
    void OnVerifyIAPFinish(int32_t idBuy) override { Note("verified {0}", idBuy); }
    // Counts the call and answers true, since the raised count is not 0.
    bool CheckIAPLost() override { return ++purchaseChecks; }
    bool GetAccount(std::string& szAccount, std::string& szPassword) override {
        szAccount = "guest";
        szPassword = "secret";
        return true;
    }
    // The check comes first because indexing the map would add an empty server for an unknown id.
    // The pointer stays valid while other servers are added, until its own entry is erased.
    const KXServerInfo* GetServerInfoById(uint32_t id) override {
        return servers.contains(id) ? &servers[id] : nullptr;
    }
    // The number online is fixed at 10, so a test makes a world full or free by setting
    // `worldLimit` above or below it.
    uint32_t GetWorldTotalOnline(uint32_t) override { return 10; }
    uint32_t GetWorldMaxOnline() override { return worldLimit; }

    std::set<eUIGameWndType> showing;
    std::map<uint32_t, KXServerInfo> servers;
    uint32_t worldLimit = 0;
    bool waiting = false;
    int refreshes = 0;
    int purchaseChecks = 0;

private:
    // Formats at once, so a line keeps the values of the moment of the call even if the items
    // change later.
    template <class... Args>
    void Note(std::string_view pattern, const Args&... args) {
        _seen.push_back(Format(pattern, args...));
    }

    // Two of item 5 and one of item 7 give " 5x2 7x1"; an empty list gives an empty text.
    static std::string Describe(const ItemList& items) {
        std::string text;
        for (const auto& item : items) text += Format(" {0}x{1}", item->GetInfo()->idData, item->GetInfo()->usOverlay);
        return text;
    }

    Lines _seen;
};

}  // namespace tarnvale
