/*
 * Builds the game from the current settings, steps it frame by frame and takes it down again.
 * Assets and storage open first, then the element types are registered, and only then come the
 * scene and the nodes and singletons that work in it. Each frame pumps HTTP before the scene
 * advances. Teardown lets the scene go before the network, message and data singletons.
 */
#include "Client.h"

#include "battle/BattleComponents.h"
#include "core/app/GameApplication.h"
#include "core/base/AudioManager.h"
#include "core/base/OutLog.h"
#include "core/base/Settings.h"
#include "core/debug/DebugComponents.h"
#include "core/kernel/GameKernel.h"
#include "data/DataManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/controls/Canvas.h"
#include "engine/host/CrashReports.h"
#include "engine/host/Device.h"
#include "engine/host/Http.h"
#include "engine/host/Prefs.h"
#include "engine/world/WorldElements.h"
#include "map/MapProps.h"
#include "net/session/Network.h"
#include "net/transport/MessageCenter.h"
#include "net/transport/SocketManager.h"
#include "platform/ChannelInterface.h"
#include "platform/SnsManager.h"
#include "platform/host/DesktopStore.h"
#include "platform/notifications/NotificationManager.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {

void RegisterElements() {
    RegisterControls();
    RegisterWorldElements();
    RegisterBattleComponents();
    RegisterMapComponents();
    RegisterDebugComponents();
}

Client::Client() {
    const Settings& settings = CurrentSettings();
    Assets::Open(settings.assets);
    Device::SetDataFolder(settings.profile);
    Prefs::Open(settings.profile / "prefs.json");
    CrashReports::Open(settings.profile / "crashes");
    // Has to precede Instantiate below, which builds the interface layout out of the elements
    // registered here.
    RegisterElements();

    _scene = std::make_unique<Scene>();
    _scene->SetScreenSize(Vec2(settings.width, settings.height));
    GameApplication::CreateInstance();
    Network::CreateInstance();
    ChannelInterface::CreateInstance();
    Node::Create("Store")->AddComponent<DesktopStore>();
    Node::Create("SnsManager")->AddComponent<SnsManager>();
    Node::Create("NotificationBehaviour")->AddComponent<NotificationManager>(std::make_shared<RecordedNotifications>());
    Node* interface = Instantiate("layouts/Interface");
    // The interface layout doubles as the check that the asset folder is the right one, so the
    // error names that folder.
    if (!interface) throw AssetError(Format("{0}: the game's assets are not here", settings.assets.native()));
    interface->AddComponent<guiManager>();
}

// Leaves nothing behind, so that another client can start in the same process.
Client::~Client() {
    Prefs::Save();
    // Components hear of the quit while the whole scene still exists. The singletons released
    // after the scene's reset can still be reached while its nodes are being destroyed.
    _scene->NotifyQuit();
    AudioManager::ReleaseInstance();
    _scene.reset();
    Http::Reset();
    SocketManager::ReleaseInstance();
    MessageCenter::ReleaseInstance();
    GameKernel::ReleaseInstance();
    DataManager::ReleaseInstance();
    OutLog::ClearLogLines();
    Prefs::Close();
}

void Client::Advance(float seconds) {
    Http::Pump();
    _scene->Advance(seconds);
}

}  // namespace tarnvale
