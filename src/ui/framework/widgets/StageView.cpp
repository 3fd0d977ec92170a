#include "ui/framework/Nodes.h"

namespace tarnvale {
namespace {

/// For a window that looks onto the 3D layer: while it shows, the windows between the two stay open but unseen.
class StageView : public Component {
public:
    void OnEnable() override {
        for (Node* sibling : GetNode()->Parent()->Children()) {
            if (sibling == GetNode()) break;
            CanvasGroup* veil = sibling->AddComponent<CanvasGroup>();
            veil->SetAlpha(0);
            _veils.emplace_back(veil);
        }
    }

    void OnDisable() override {
        for (const Handle<CanvasGroup>& veil : std::exchange(_veils, {})) {
            if (veil) veil->Destroy();
        }
    }

private:
    std::vector<Handle<CanvasGroup>> _veils;
};

const LayoutComponent<StageView> kStageView("StageView");

}  // namespace
}  // namespace tarnvale
