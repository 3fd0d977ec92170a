/*
 * Keeps the 3D layer in which windows show models, with its light, backdrop and level-up effect.
 * `InitializeUI3D` replaces the whole layer, so nodes held from the old one must not be used
 * afterwards. No field records the current backdrop; its node name does.
 */
#include "core/base/AudioManager.h"
#include "engine/base/Strings.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {

namespace {

// `Set3DUIBG` clears old backdrops by trying the numbers 0 to 9, so a backdrop numbered 10 needs
// this raised to be cleared.
constexpr uint32_t kBackdrops = 10;
constexpr std::string_view kUpgradeEffect = "upgradeeffect";

}  // namespace

void guiManager::InitializeUI3D() {
    if (_ui3d) _ui3d->Destroy();
    const Template* layer = LoadTemplate("ui3d/UI3D");
    if (!layer) return;
    _ui3d = layer->Build(Scene::Current().Root()->Require("GameScene"));
    _ui3d->SetName("UI3D");
}

Node* guiManager::GetUI3DLayer() const {
    return _ui3d ? _ui3d->Require("Layer0") : nullptr;
}

void guiManager::Set3DUIParams(bool bUI3DLayerActive, uint32_t idxBG, bool bModelLight) {
    const Node* layer = GetUI3DLayer();
    if (!layer) return;
    SetShown(layer, "Directional Light (Model)", bModelLight);
    _ui3d->SetActive(bUI3DLayerActive);
    Set3DUIBG(idxBG);
    for (Node* child : layer->Children()) {
        // Effects are recognised by the name `ShowU3DEffect` gives them; one left here would be
        // back when the layer is next switched on.
        if (!bUI3DLayerActive && Contains(child->Name(), kUpgradeEffect)) child->Destroy();
    }
}

void guiManager::Set3DUIBG(uint32_t idxBG) {
    Node* layer = GetUI3DLayer();
    const std::string name = Format("BG ({0})", idxBG);
    // Asking for the backdrop already in place changes nothing. `kNoBackdrop` matches no node, so
    // it passes on to the clearing loop and stops after it.
    if (!layer || layer->Find(name)) return;
    for (uint32_t i = 0; i < kBackdrops; ++i) {
        if (Node* old = layer->Find(Format("BG ({0})", i))) old->Destroy();
    }
    if (idxBG == kNoBackdrop) return;
    if (Node* backdrop = Instantiate(Format("ui3d/BG ({0})", idxBG), layer)) backdrop->SetName(name);
}

void guiManager::ShowU3DEffect(bool) {
    Node* layer = GetUI3DLayer();
    if (!layer || !layer->Child(1)) return;
    const Vec3 place = layer->Child(1)->Position() - Vec3(0.85f, 0, 0);
    Node* effect = Instantiate(LoadTemplate("fx/U3DLevelUp"), place, Quat(1, 0, 0, 0), layer);
    if (!effect) return;
    effect->SetName(kUpgradeEffect);
    Audio()->Play(AudioUI, "levelupgrade");
}

}  // namespace tarnvale
