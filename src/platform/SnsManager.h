#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace tarnvale {

class Sprite;

struct stFriend {
    std::string _strSNSKey;
    std::string _strSNSName;
    /// Null until it is downloaded.
    std::shared_ptr<Sprite> _texture;
};

/// Plain shares through the activity, and the friends of a social network.
class SnsManager : public Component {
public:
    static inline SnsManager* _instance = nullptr;

    ~SnsManager() override;
    void OnCreate() override { _instance = this; }

    const std::string& GetSNSKey() const { return _strSNSKey; }
    const std::string& GetSNSName() const { return _strName; }
    size_t GetFriendAmount() const { return _arrFriendList.size(); }
    stFriend* GetFriendByIdx(size_t index) const;
    stFriend* GetFriendBySNSKey(const std::string& key) const;
    /// A failure leaves the old picture.
    void DownloadFaceTexture(std::shared_ptr<stFriend> person, const std::string& url);

    void CommonShare(const std::string& text);
    void OpenMoreGamePage();
    void Common_ScreenshotUpload();

    // No social network is built in, so these do nothing and the friend list stays empty.

    void FB_INIT() {}
    void FB_ActivateApp() {}
    bool FB_IsInitialize() const { return false; }
    void OnInitComplete() {}
    void OnHideGameView(bool) {}
    void FB_Login() {}
    void FB_Logout() {}
    bool FB_IsLoggedIn() const { return false; }
    void SharedLink() {}
    void SharedImg() {}
    void InviteFriends() {}
    void FB_RequestMe() {}
    void FB_RequestFriendsList() {}
    void FB_OnRequestFriendListFinish() {}
    void FB_ScreenshotUpload() {}

private:
    std::string _strSNSKey;
    std::string _strName;
    std::vector<std::shared_ptr<stFriend>> _arrFriendList;
};

}  // namespace tarnvale
