#pragma once

#include "engine/scene/Node.h"

namespace tarnvale {

class ExampleScript;

/// The buttons of a level editor's bar, which have nothing to do yet.
class guiEditorHelp : public Component {
public:
    void OnCreate() override;
    void OnClickHome() {}
    void OnClickExplore() {}
    void OnClickMoor() {}

private:
    Handle<ExampleScript> _es;
};

/// Makes the scene's "EditorModeBtn" load the scene "editor" in place of the game's.
class uiEditorHelp : public Component {
public:
    void OnStart() override;
    static void OnClick(const Node* sender);
};

}  // namespace tarnvale
