#include "Client.h"

#include "core/base/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/controls/Canvas.h"
#include "engine/host/Http.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

void RegisterElements() {
    RegisterControls();
}

Client::Client() {
    const Settings& settings = CurrentSettings();
    Assets::Open(settings.assets);
    RegisterElements();
    _scene = std::make_unique<Scene>();
    _scene->SetScreenSize(Vec2(settings.width, settings.height));
}

Client::~Client() = default;

void Client::Advance(float seconds) {
    _scene->Advance(seconds);
}

}  // namespace tarnvale
