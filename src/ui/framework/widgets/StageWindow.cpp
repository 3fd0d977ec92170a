#include "ui/framework/Nodes.h"

namespace tarnvale {

namespace {

constexpr std::string_view kDungeonPad = "Touch";

/// Marks a window that looks through to the 3D layer. That layer lies behind all windows, so while this one shows,
/// those under it are not drawn; they stay active and keep their state.
class StageWindow : public Component {
public:
    void OnLateUpdate() override { VeilCoveredWindows(); }
    void OnDisable() override { VeilCoveredWindows(); }

private:
    void VeilCoveredWindows() const {
        const Node* root = GetNode()->Parent();
        if (!root || root->IsDestroyed()) return;
        bool covered = false;
        for (int i = root->ChildCount() - 1; i >= 0; --i) {
            Node* window = root->Child(i);
            if (!window->Name().starts_with("Window(") && window->Name() != kDungeonPad) continue;
            const bool veiled = covered && window->IsActiveSelf();
            auto* group = veiled ? window->GetOrAddComponent<CanvasGroup>() : window->GetComponent<CanvasGroup>();
            if (group) group->SetAlpha(veiled ? 0 : 1);
            covered |= window->IsActiveSelf() && window->GetComponent<StageWindow>();
        }
    }
};

const LayoutComponent<StageWindow> kComponent("StageWindow");

}  // namespace

}  // namespace tarnvale
