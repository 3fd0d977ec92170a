/*
 * Keeps at most one host dialog under the GUI root, found again by its fixed node name, and routes
 * both buttons through one closing handler.
 */
#include "platform/host/HostDialog.h"

#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {
namespace {

constexpr std::string_view kDialog = "Host";
constexpr std::string_view kYes = "Panel/Button (Yes)";
constexpr std::string_view kNo = "Panel/Button (No)";

}  // namespace

Node* ShowHostDialog(std::string_view layout, std::function<void()> onYes, std::function<void()> onNo) {
    Node* root = Gui()->GetNode();
    // A replaced dialog is dropped without running either of its answers.
    if (Node* previous = root->Find(kDialog)) previous->Destroy();
    Node* dialog = Instantiate(layout, root);
    dialog->SetName(kDialog);
    const auto answer = [dialog](Button* button, const std::function<void()>& action) {
        button->onClick.Add([dialog, action] {
            // The dialog goes first, so the action can open another one under the same name.
            dialog->Destroy();
            if (action) action();
        });
    };
    answer(dialog->Require<Button>(kYes), onYes);
    if (Button* no = dialog->Find<Button>(kNo)) answer(no, onNo);
    return dialog;
}

bool CloseHostDialog() {
    const Node* dialog = Gui()->GetNode()->Find(kDialog);
    if (!dialog) return false;
    // Firing the button runs the same path as a real click. A dialog without "no" stays open, yet
    // still counts as found.
    if (Button* no = dialog->Find<Button>(kNo)) no->onClick.Fire();
    return true;
}

}  // namespace tarnvale
