#pragma once

#include <string>
#include <vector>

#include "engine/render/DebugPanel.h"
#include "engine/scene/Node.h"

namespace tarnvale {

class Text;

/// Steps through a list of effect templates, with its buttons on a debug panel.
///
///     <Demo paths="fx/status_burn&amp;fx/status_heal" stage="CHILD" label="CHILD"/>
///
/// Without `paths` it shows the status effects, and without `stage` they hang under its own node.
class Demo : public DebugPanel {
public:
    void Configure(const Element& element);
    void OnCreate() override;
    void OnUpdate() override;
    void OnGUI(DebugGui& gui) override;

    void OnRightBtClick() { Step(1); }
    void OnLeftBtClick() { Step(allArray.size() - 1); }
    void R() { r = true; }
    void NotR() { r = false; }
    void RePlay();
    /// Puts the entry's path below its first folder on the clipboard.
    void CopyName();
    std::string Caption() const;

private:
    void Step(size_t forward);
    std::string TemplatePath() const;

    std::string ss =
        "FX/status_burn&FX/status_poison&FX/status_bleed&FX/status_frost&FX/status_stun&FX/status_silence&"
        "FX/status_shield&FX/status_heal&FX/status_buff&FX/status_debuff&FX/status_curse&FX/status_stone";
    bool r = false;
    std::vector<std::string> allArray;
    size_t i = 0;
    Handle<Text> tex;
    Handle<Node> ts;
    Handle<Node> currObj;
};

}  // namespace tarnvale
