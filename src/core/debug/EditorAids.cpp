/*
 * Connects buttons to their handlers when the components come to life. One component requires
 * three buttons by name from its own node, while the other searches the current scene for a single
 * button and does nothing if it is not active there. A click on that button loads the editor
 * scene, or logs a warning if that fails.
 */
#include "core/debug/EditorAids.h"

#include "core/debug/TopDownCamera.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

constexpr std::string_view kEditorButton = "EditorModeBtn";

void guiEditorHelp::OnCreate() {
    if (const Node* map = Scene::Current().FindActive("GameMap")) _es = map->Find<ExampleScript>("Camera(Game)");
    GetNode()->Require<Button>("Button (home)")->onClick.Add([this] { OnClickHome(); });
    GetNode()->Require<Button>("Button (explore)")->onClick.Add([this] { OnClickExplore(); });
    GetNode()->Require<Button>("Button (moor)")->onClick.Add([this] { OnClickMoor(); });
}

void uiEditorHelp::OnStart() {
    const Node* node = Scene::Current().FindActive(kEditorButton);
    // The callback captures the button's node and not this component, which is why OnClick can be
    // static.
    if (node) node->Require<Button>()->onClick.Add([node] { OnClick(node); });
}

void uiEditorHelp::OnClick(const Node* sender) {
    if (sender->Name() != kEditorButton) return Log::Info("none");
    if (!LoadScene(LoadTemplate("editor"))) Log::Warning("The assets have no editor scene");
}

}  // namespace tarnvale
