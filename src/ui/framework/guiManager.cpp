/*
 * Builds the window table and passes requests on to the windows in it. `OnCreate` attaches the
 * logo and `OnLogoShowFinish` starts the tables loading, while `OnStart` begins asking once a
 * frame whether the asset bundle is there. Then `BindAll` finds the fixed nodes, fills the slots
 * from the recipes that the `WindowClass` constants registered, and shows the loading window. From
 * then on requests look a window up by its slot, and an unbound slot is skipped.
 */
#include "ui/framework/guiManager.h"

#include "core/debug/uiFPS.h"
#include "core/screens/FeatureLocks.h"
#include "data/DataManager.h"
#include "engine/assets/Assets.h"
#include "map/screens/uiTouch.h"
#include "platform/login/uiLogo.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/widgets/PhoneHeadAdjust.h"

namespace tarnvale {
// The `WindowClass` constants write here during static initialization, whose order between source
// files is not fixed. A local static is built at its first use, so it exists for whichever
// constant comes first.
std::array<guiManager::Recipe, eWndMax>& guiManager::Recipes() {
    static std::array<Recipe, eWndMax> recipes;
    return recipes;
}

void guiManager::OnCreate() {
    SceneSingleton::OnCreate();
    uiLogo::Attach(GetNode()->Require("LOGO"));
}

void guiManager::OnLogoShowFinish() {
    Tables()->StartLoading();
}

void guiManager::OnStart() {
    WaitForPackage();
}

void guiManager::WaitForPackage() {
    if (Tables()->IsAssetBundleLoaded()) return BindAll();
    AtEndOfFrame([this] { WaitForPackage(); });
}

void guiManager::BindAll() {
    _txtScreenTxtNode = GetNode()->Require("SCREENTXT");
    _uiFPS = GetNode()->Require<uiFPS>("FPS");
    _uiTouch = GetNode()->Require("Touch")->AddComponent<uiTouch>();
    _tfBattleScrenTxtNode = GetNode()->Require("EffectLayer");
    _mask = _tfBattleScrenTxtNode->Require<Image>("Mask");
    _tfBattleTip = _tfBattleScrenTxtNode->Require("Battle (Tip)");
#define WINDOW(type, node, Class, getter) Log::Guarded([&] { InitWnd(type, node); });
#include "ui/framework/WindowTable.inc"
#undef WINDOW
    InitializeUI3D();
    if (uiGameWnd* overlay = GetWnd(eDialogScreenTip)) overlay->GetNode()->SetActive(true);
    GetNode()->Require<uiLogo>("LOGO")->StartFadeOut();
    ShowWnd(eUILoadingType);
}

// Swaps the placeholder called `nodeName` for the built layout, which takes over its name and its
// sibling index, and so its place in the drawing order. A slot without a recipe stays null and
// keeps its placeholder. A missing layout throws before anything is replaced.
void guiManager::InitWnd(eUIGameWndType type, std::string_view nodeName) {
    const Recipe& recipe = Recipes()[type];
    if (!recipe.attach) return;
    Node* place = GetNode()->Require(nodeName);
    const Template* layout = LoadTemplate(recipe.layout);
    if (!layout) throw AssetError(Format("{0}: no such layout", recipe.layout));
    Node* node = layout->Build(GetNode());
    node->SetName(nodeName);
    node->SetSiblingIndex(place->SiblingIndex());
    place->Destroy();
    _arrWnd[type] = recipe.attach(node);
    _arrWnd[type].window->SetUIType(type);
}

void guiManager::OnUpdate() {
    // Stops at zero: with 0.3 seconds left, a frame of 0.5 gives 0 and not -0.2, so idle time is
    // not credited to the next text's delay.
    _fLastPopTxtLeaveTime = std::max(_fLastPopTxtLeaveTime - Time::Delta(), 0.0f);
}

uiGameWnd* guiManager::GetWnd(eUIGameWndType type) const {
    return type >= 0 && type < eWndMax ? _arrWnd[type].window : nullptr;
}

bool guiManager::IsWndShow(eUIGameWndType type) {
    return GetWnd(type) && GetWnd(type)->IsShowing();
}

void guiManager::ShowWnd(eUIGameWndType type, int32_t nData1, int32_t nData2, int32_t nData3) {
    if (uiGameWnd* window = GetWnd(type)) window->Show(nData1, nData2, nData3);
}

void guiManager::BringToFront(const uiGameWnd* window) {
    // A description embedded in another window is not the table's and stays where it is.
    if (!window || GetWnd(window->GetUIType()) != window || !_txtScreenTxtNode) return;
    window->GetNode()->SetSiblingIndex(_txtScreenTxtNode->SiblingIndex() - 1);
}

void guiManager::HideWnd(eUIGameWndType type, int32_t nData1) {
    if (IsWndShow(type)) GetWnd(type)->Hide(nData1);
    ForEachShowing(&uiGameWnd::UpdateHelpRedPoint);
}

// No `Hide` runs here, so models that windows put into the 3D layer would stay behind; rebuilding
// the layer drops them.
void guiManager::HideAllWnd() {
    for (const Slot& slot : _arrWnd) {
        if (slot.window) slot.window->GetNode()->SetActive(false);
    }
    InitializeUI3D();
}

void guiManager::ForEachShowing(void (uiGameWnd::*operation)()) {
    for (const Slot& slot : _arrWnd) {
        if (slot.window && slot.window->IsShowing()) (slot.window->*operation)();
    }
}

void guiManager::UpdateUIInfo() {
    ForEachShowing(&uiGameWnd::UpdateUIInfo);
}

void guiManager::UpdateWnd(eUIGameWndType type) {
    // A window that was never shown has not found its nodes yet, and draws itself when it is.
    if (uiGameWnd* window = GetWnd(type); window && window->IsCreated()) window->UpdateUIInfo();
}

// Asks the window even if it is hidden or has not been shown yet, unlike `UpdateWnd`, which
// requires `IsCreated`.
bool guiManager::HasRedPoint(eUIGameWndType type, uint32_t index) const {
    return GetWnd(type) && GetWnd(type)->IsRedPointLogic(index);
}

bool guiManager::HasGreenPoint(eUIGameWndType type, uint32_t index) const {
    return GetWnd(type) && GetWnd(type)->IsGreenPointLogic(index);
}

// The qualifier selects the free function; without it the call would find this member and recurse
// without end.
bool guiManager::CheckSystemOpen(_eSystemLockType type, bool bTip) {
    return tarnvale::CheckSystemOpen(type, bTip);
}

void guiManager::SwitchLanguage() {
    for (languageSwitch* label : GetNode()->GetComponentsInChildren<languageSwitch>()) label->Switch();
    UpdateUIInfo();
}

void guiManager::SwitchToPhoneHead(bool bPhone) {
    for (PhoneHeadAdjust* adjust : GetNode()->GetComponentsInChildren<PhoneHeadAdjust>())
        adjust->SwitchToPhoneHead(bPhone);
}

}  // namespace tarnvale
