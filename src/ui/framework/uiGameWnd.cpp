/*
 * Gives windows, dialogs and cells their common behaviour: showing and hiding, click sounds, money
 * counters and the rebinding of buttons. `Show` activates the node, adds the sounds once, lets the
 * content pop in and refreshes the badges last. Closing goes through the window manager by
 * `_eType`, so the type must be set by then. `InitRichInfo` has to bind the counters before
 * `UpdateRichInfo` can fill them.
 */
#include "ui/framework/uiGameWnd.h"

#include "ui/framework/Ui.h"

namespace tarnvale {

void uiGameWnd::Show(int32_t, int32_t, int32_t) {
    GetNode()->SetActive(true);
    // Show runs many times, and adding the listeners again would play the sound once more per
    // click.
    if (std::exchange(_bFirstShow, false)) {
        for (Button* button : GetNode()->GetComponentsInChildren<Button>()) {
            if (button->GetNode()->Name() == "image(Context)" || !button->HasTransition()) continue;
            button->onClick.Add([this] { OnClickSoundEffect(); });
        }
    }
    if (Node* context = GetNode()->Find("Image(Context)"); context && IsPopAnimationEffect())
        PlayTransformPopAniamtion(context);
    UpdateHelpRedPoint();
}

void uiGameWnd::Hide(int32_t) {
    GetNode()->SetActive(false);
}

void uiGameWnd::OnClickClose() {
    Gui()->HideWnd(_eType);
}

void uiGameWnd::OnClickTabSoundEffect() {
    Audio()->Play(AudioUI, "ui_tab");
}

void uiGameWnd::OnClickSoundEffect() {
    Audio()->Play(AudioUI, "ui_button");
}

void uiGameWnd::PlayTransformPopAniamtion(Node* node, float fTargetValue) {
    if (!HelpScreen::CurrentScreen().IsMainEventRunning()) guiManager::PopIn(node, fTargetValue);
}

void uiGameWnd::InitRichInfo(Node* bar) {
    if (!bar) bar = Require("Image(Context)/Image (Top)/Grid (moneys)");
    for (uint32_t type = 0; type < _arrMoneys.size(); ++type) {
        const Node* holder = bar->Find(Format("money ({0})", type));
        // A bar may carry only some of the moneys; the entries of the others stay null and are
        // skipped on update.
        if (!holder) continue;
        if (Text* label = holder->Find<Text>(kLabel)) _arrMoneys[type] = label;
        if (Button* button = holder->GetComponent<Button>()) button->onClick.Add([this, type] { OnClickItem(type); });
    }
}

void uiGameWnd::UpdateRichInfo() {
    const Player* player = LocalPlayer();
    for (uint32_t type = 0; player && type < _arrMoneys.size(); ++type) {
        if (_arrMoneys[type]) _arrMoneys[type]->SetText(GobalFun::FormatKFlag(player->GetMoney(type)));
    }
}

void uiGameWnd::ResetButton(Button* button, std::function<void()> action, const std::optional<std::string>& text) {
    if (text) SetText(button->GetNode(), kLabel, *text);
    // This also drops the click sound added on the first show, so it is put back below for buttons
    // with a transition.
    button->onClick.RemoveAll();
    if (button->HasTransition()) button->onClick.Add([this] { OnClickSoundEffect(); });
    if (action) button->onClick.Add(std::move(action));
}

void uiGameWnd::BindSlotClick(Button* button, std::function<void()> action) {
    button->onClick.RemoveAll();
    button->onClick.Add(std::move(action));
    button->onClick.Add([this] { OnClickSoundEffect(); });
}

Button* uiGameWnd::OnClick(std::string_view path, std::function<void()> action) {
    Button* button = Require<Button>(path);
    button->onClick.Add(std::move(action));
    return button;
}

Button* uiGameWnd::CloseOnClick(std::string_view path) {
    return OnClick(path, [this] { OnClickClose(); });
}

void uiGameWnd::OnOnekeyMaterialNeedBuy() {
    // The list is emptied before the first request goes out, so a second call cannot buy the same
    // materials twice.
    for (const DataPairUint& need : std::exchange(_listMaterialNeed, {})) {
        if (need.uKey2 != 0) Net()->Request_Action(actionOnekeyExchange, need.uKey1, need.uKey2);
    }
}

}  // namespace tarnvale
