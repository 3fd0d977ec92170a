#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace tarnvale {

/// The start-up logo. Its light flickers on, then the loading begins; it removes itself once it has faded out.
class uiLogo : public Component {
public:
    /// Fills the interface's "LOGO" node with the layout and this component.
    static uiLogo* Attach(Node* place);

    void OnCreate() override;
    void StartFadeOut();

private:
    void LogoLightEffect();

    uint32_t _uLogoLightTime = 0;
};

}  // namespace tarnvale
