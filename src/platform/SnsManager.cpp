/*
 * Passes plain shares to the activity and looks up friends in a list the manager owns. Pictures
 * arrive later, through an HTTP callback that fills in the friend it was started for. Screenshots
 * are taken at the end of the frame and shared only if the capture worked.
 */
#include "platform/SnsManager.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/host/Http.h"
#include "platform/ChannelInterface.h"
#include "platform/Screenshot.h"

namespace tarnvale {

SnsManager::~SnsManager() {
    // A newer manager may have registered itself already, and its pointer must survive.
    if (_instance == this) _instance = nullptr;
}

// The list keeps ownership. An index past the end gives null.
stFriend* SnsManager::GetFriendByIdx(size_t index) const {
    return index < _arrFriendList.size() ? _arrFriendList[index].get() : nullptr;
}

stFriend* SnsManager::GetFriendBySNSKey(const std::string& key) const {
    const auto found = std::ranges::find(_arrFriendList, key, &stFriend::_strSNSKey);
    return found != _arrFriendList.end() ? found->get() : nullptr;
}

void SnsManager::DownloadFaceTexture(std::shared_ptr<stFriend> person, const std::string& url) {
    // The callback holds its own share of the friend, who therefore outlives the request even if
    // dropped from the list.
    Http::Get(url, [person](const HttpRequest& request, const HttpResponse& response) {
        if (!response.IsSuccess()) return;
        try {
            // A picture that fails to load throws before the assignment, so the old one stays.
            person->_texture = std::make_shared<Sprite>(request.url, response.body);
        } catch (const std::exception& failure) {
            Log::Warning("a friend's picture is unreadable: {0}", failure.what());
        }
    });
}

void SnsManager::CommonShare(const std::string& text) {
    Channel()->CallAndroidVoidFunc("shareText", text);
}

void SnsManager::OpenMoreGamePage() {
    Channel()->CallAndroidVoidFunc("ShowMoreGames");
}

void SnsManager::Common_ScreenshotUpload() {
    AtEndOfFrame([] {
        if (CaptureScreenshot()) Channel()->CallAndroidVoidFunc("shareBySms", ScreenshotPath());
    });
}

}  // namespace tarnvale
