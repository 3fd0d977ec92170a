#pragma once

#include <variant>

#include "core/screens/SocialScreens.h"
#include "ui/framework/uiGameCell.h"

namespace tarnvale {

class InputField;
struct _stGuildBlog;
struct _stTalkInfo;

/// The chat's four tabs. The guild's tab also holds the guild's log.
class guiChat : public uiGameWnd, public ChatScreen {
public:
    static constexpr uint32_t _UI_CHAT_CHANNEL_MAX_ = 4;

    void OnCreate() override;
    void Show(int32_t channel, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t) override { return _uChatNewMessageMask != 0; }
    void UpdateHelpRedPoint() override;
    void OnNewMessage(int32_t channel) override;

    uint32_t GetChatChannel() const;
    /// Null past the end, and for an entry of the other kind.
    const _stTalkInfo* GetFilterTalkInfo(size_t idx) const;
    const _stGuildBlog* GetFilterBlogInfo(size_t idx) const;

    void OnClickTab(uint32_t idx);
    /// Whether the player may speak on this tab; says why not.
    bool SendMessageCheck() const;
    void OnClickSend();
    void OnClickEM();
    void OnClickSendEM(uint32_t idxEM);

private:
    using Entry = std::variant<std::shared_ptr<_stTalkInfo>, std::shared_ptr<_stGuildBlog>>;

    void CollectEntries();
    /// False, with a tip, when the last line went out too short a time ago.
    bool TrySend(const std::string& text);

    uint32_t _idxMenuTab = 0;
    uint32_t _uChatNewMessageMask = 0;
    uint32_t _uLastSendChatTime = 0;
    std::string _sLastChatContext;
    std::vector<Entry> _listInfo;

    std::vector<Button*> _arrMenuTab;
    RecyclingList* _lvsChatList = nullptr;
    InputField* _inputChat = nullptr;
    Node* _tfEMList = nullptr;
    Node* _tfChatLimit = nullptr;
};

/// A chat line, a system line or a line of the guild's log, as tall as its text needs.
class uiChatCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClickQueryPlayer(uint32_t idplayer);
    void OnClickComplainPlayer(uint32_t idplayer, uint32_t uTime);
    /// Swaps the bright colours of banners for ones that can be read on parchment.
    static std::string ReplaceColorSpace(const std::string& context);

private:
    void DrawTalk(const _stTalkInfo& line);
    /// Shows the child `part` with the text in its label, and fits the cell's height to it.
    void ShowPart(std::string_view part, std::string_view label, const std::string& text);
};

}  // namespace tarnvale
