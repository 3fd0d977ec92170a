/*
 * Shows the player's profile and turns presses and slider moves into changes of sound, graphics
 * and controls. The layout is bound once; each opening reads the stored preferences into the
 * widgets, and hiding or quitting writes the sound and graphics values back. The check marks are
 * themselves the state of the switches, so handlers read whether a node is active instead of a
 * separate flag. The movement checks differ: they are set from the type that the application
 * holds.
 */
#include "platform/settings/guiSetting.h"

#include "core/base/Settings.h"
#include "core/screens/Screens.h"
#include "data/tables/GameDataConfig.h"
#include "engine/host/Device.h"
#include "engine/host/Prefs.h"
#include "map/screens/uiTouch.h"
#include "model/Molin.h"
#include "net/session/KXServerInfo.h"
#include "platform/ChannelInterface.h"
#include "platform/WebService.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/PhoneHeadAdjust.h"

namespace tarnvale {
namespace {

using namespace SettingKeys;

const WindowClass<guiSetting> kWindow("layouts/settings/Setting");

constexpr float kDefaultVolume = 0.5f;
// Speech is kept below the other sounds: a slider at 0.5 gives it 0.3.
constexpr float kTalkShare = 0.6f;

// Returns the state after the change. It uses the node's own flag, so a hidden parent does not
// affect the result.
bool Flip(Node* check) {
    check->SetActive(!check->IsActiveSelf());
    return check->IsActiveSelf();
}

void SetSoundVolume(float volume) {
    for (const _eAudioLayer layer : {AudioEffect, AudioUI, AudioLearn, AudioRun}) Audio()->SetVolume(layer, volume);
    Audio()->SetVolume(AudioTalk, kTalkShare * volume);
}

}  // namespace

// The path is relative to `parent`. The stored handler holds `this`, so the button must not be
// pressed after the window is gone.
void guiSetting::Bind(const Node* parent, std::string_view path, void (guiSetting::*handler)()) {
    ResetButton(parent->Require<Button>(path), [this, handler] { (this->*handler)(); });
}

void guiSetting::OnCreate() {
    const Node* context = Require("Image(Context)");
    _info = context->Require("Image(Info)");
    _options = context->Require("Options");
    _musicCheck = _options->Require("Button(music)/check");
    _soundCheck = _options->Require("Button(sound)/check");
    _graphicCheck = _options->Require("Button(HighGraphic)/check");
    _notchCheck = _options->Require("Button(PhoneHead)/check");
    _joystickCheck = _options->Require("Button(JoyStick)/check");
    _clickMoveCheck = _options->Require("Button(ClickMove)/check");
    _music = _options->Require<Slider>("Slider(music)");
    _sound = _options->Require<Slider>("Slider(sound)");
    _arrTeamer = RequireAll<Button>(_info, "Grid(Team)/uiMolinSlot ({0})", kTeamSlots);

    CloseOnClick("");
    CloseOnClick("Image(Context)/Button(Back)");
    // The slider handlers read the check marks, which therefore have to be found before these are
    // added.
    _music->onValueChanged.Add([this](float volume) { OnMusicVoulmeChange(volume); });
    _sound->onValueChanged.Add([this](float volume) { OnSoundVoulmeChange(volume); });
    Bind(_info, "Button (Copy)", &guiSetting::OnClickCopyId);
    Bind(_options, "Button(music)", &guiSetting::OnClickMusicOnOrOff);
    Bind(_options, "Button(sound)", &guiSetting::OnClickSoundOnOrOff);
    Bind(_options, "Button(HighGraphic)", &guiSetting::OnClickHighGraphic);
    Bind(_options, "Button(PhoneHead)", &guiSetting::OnClickPhoneHead);
    Bind(_options, "Button(JoyStick)", &guiSetting::OnClickJoystick);
    Bind(_options, "Button(ClickMove)", &guiSetting::OnClickMove);
    Bind(context, "Links/Button(account)", &guiSetting::OnClickAccountService);
    Bind(context, "Links/Button(service)", &guiSetting::OnClickService);
    Bind(context, "Links/Button(lan)", &guiSetting::OnClickLanEditor);
    Bind(context, "Links/Button(privacy)", &guiSetting::OnClickPrivacy);
    Bind(context, "Links/Button(exit)", &guiSetting::OnClickExit);
    // The layout keeps these two hidden.
    Bind(_options, "TextMeshPro Text (packcode)", &guiSetting::OnClickPackCodeShowLayer);
    Bind(_options, "TextMeshPro Text (iapback)", &guiSetting::OnClickTestServerIAPBack);
    SetShown(context, "Links/Button(privacy)", Channel()->IsChinaChannel());
    BindEditors();
}

void guiSetting::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    // The widgets get their stored values on every opening, before the profile is refreshed.
    ReadPreferences();
    ShowNameEditor(false);
    for (Node* panel : {_faceEditor, _lanEditor, _codePanel}) SetShown(panel, false);
    UpdateUIInfo();
}

void guiSetting::ReadPreferences() {
    // The two switches count as stored only together. If one key is missing both show as on, even
    // if the other holds 0.
    const bool switchesStored = Prefs::HasKey(kMusicOn) && Prefs::HasKey(kSoundOn);
    SetShown(_musicCheck, !switchesStored || Prefs::GetInt(kMusicOn) == 1);
    SetShown(_soundCheck, !switchesStored || Prefs::GetInt(kSoundOn) == 1);
    // Has its own default, on, and does not depend on the other keys.
    SetShown(_notchCheck, Prefs::GetInt(PhoneHeadAdjust::kPreference, 1) != 0);

    // The levels form a second group of three: without any one of the keys, both sliders go to 0.5
    // and high graphics shows as on. The switches are set before the sliders, because the slider
    // handlers consult them.
    const bool levelsStored = Prefs::HasKey(kMusic) && Prefs::HasKey(kSound) && Prefs::HasKey(kGraphic);
    _music->SetValue(levelsStored ? Prefs::GetFloat(kMusic) : kDefaultVolume);
    _sound->SetValue(levelsStored ? Prefs::GetFloat(kSound) : kDefaultVolume);
    SetShown(_graphicCheck, !levelsStored || Prefs::GetInt(kGraphic) == 1);
}

void guiSetting::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    // The widgets exist only after OnCreate, so hiding a window that was never built must store
    // nothing.
    if (_options) StorePreferences();
}

// The exit button is in this very window, which then never closes.
void guiSetting::OnApplicationQuit() {
    // A window that is not showing has nothing new to store, and its widgets may not be bound yet.
    if (IsShowing()) StorePreferences();
}

void guiSetting::StorePreferences() {
    Prefs::SetInt(kMusicOn, _musicCheck->IsActiveSelf());
    Prefs::SetInt(kSoundOn, _soundCheck->IsActiveSelf());
    // The slider's position is stored even while its switch is off, so the level is still there
    // when the sound is turned on again.
    Prefs::SetFloat(kMusic, _music->Value());
    Prefs::SetFloat(kSound, _sound->Value());
    Prefs::SetInt(kGraphic, GetGraphicLevel());
    Prefs::Save();
}

int32_t guiSetting::GetGraphicLevel() const {
    // Gives 1 for high and 0 for low. Before the layout is bound there is no check to read, and
    // the answer is high.
    return !_graphicCheck || _graphicCheck->IsActiveSelf();
}

void guiSetting::OnUpdate() {
    // The clock shows seconds at most, so a refresh on every tenth frame is enough.
    if (EveryNthFrame(10)) FormatFill(_info, "Clock", Kernel()->GetServerDateTimeString());
}

void guiSetting::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    // Other code may ask for a refresh at any time; without a visible window or a player there is
    // nothing to fill.
    if (!IsShowing() || !player) return;
    const bool joystick = App()->GetMoveOperatorType() != 0;
    // Type 0 is moving by click, and any other value counts as the joystick, so exactly one of the
    // two checks shows.
    SetShown(_joystickCheck, joystick);
    SetShown(_clickMoveCheck, !joystick);
    UpdateProfile(*player);
    UpdateDefenceTeam(*player);
}

void guiSetting::UpdateProfile(const Player& player) {
    const _stPlayerData& data = *player.GetPlayerData();
    const GameDataConfig& game = *Tables()->GetGameConfig();
    // The server may be missing from the account list; its name is then left empty.
    const KXServerInfo* server = Screens().Account().GetServerInfoById(Net()->GetServerId());
    SetText(_info, "Name", Literal(data.szName));
    FormatFill(_info, "Id", data.idRole);
    SetText(_info, "Server", server ? Channel()->GetServerName(server->idname) : std::string());
    FormatFill(_info, "Clock", Kernel()->GetServerDateTimeString());
    SetText(_info, "MapLevel", guiManager::GetLevelFormat(data.uCampaignLevel));
    SetSprite(_info, "Head/Face", guiManager::GetFaceIcon(data.GetFaceId()));
    SetSprite(_info, "Head/Frame", guiManager::GetFaceFrame(data.GetFaceFrame()));

    const uint32_t exp = player.GetMoney(eMoneyExp);
    // The table starts at level 1, so level 5 reads entry 4. Level 0 wraps to a huge index and,
    // like a level past the end, gives a need of 0.
    const uint32_t need = data.uLevel - 1 < game._listPlayerExp.size() ? game._listPlayerExp[data.uLevel - 1] : 0;
    // With 30 of 120 points the bar is a quarter full. A need of 0 shows a full bar and avoids the
    // division.
    _info->Require<Image>("Exp/Fill")
        ->SetFillAmount(need == 0 ? 1 : static_cast<float>(exp) / static_cast<float>(need));
    FormatFill(_info, "Level", data.uLevel);
    FormatFill(_info, "Exp/Value", exp, need);

    // The flag decides between a price in diamonds and the text for a free change.
    if (data.uMyFlag & GobalFun::GetBitsMask(eChangeNameFlag)) {
        FormatFill(_info, "Image(ChangeName)/Cost", game._uChangeNameCostDiamond);
    } else {
        SetText(_info, "Image(ChangeName)/Cost", GameTxt(eGTDFreeChangeName));
    }
}

void guiSetting::UpdateDefenceTeam(const Player& player) {
    std::vector<std::shared_ptr<IMolin>> team;
    for (const auto& member : player.GetPlayerData()->arrPVPTeamInfo) {
        // Empty places have id 0, and a hero the player no longer has is not found. Both are
        // skipped, so the remaining heroes move up without gaps.
        if (Molin* hero = member->id != 0 ? player.GetMolin(member->id) : nullptr)
            team.push_back(hero->shared_from_this());
    }
    UpdateTeamSlotInfo(team, _arrTeamer, true);
    SetShown(_info, "TextMeshPro Text (empty)", team.empty());
}

void guiSetting::OnClickMusicOnOrOff() {
    // Switching off silences the music but leaves the slider alone, so switching on returns to its
    // level.
    Audio()->SetVolume(AudioBackground, Flip(_musicCheck) ? _music->Value() : 0);
}

void guiSetting::OnMusicVoulmeChange(float volume) {
    // While the music is off, a move of the slider only changes the level that the switch will
    // later apply.
    if (_musicCheck->IsActiveSelf()) Audio()->SetVolume(AudioBackground, volume);
}

void guiSetting::OnClickSoundOnOrOff() {
    // Works like the music switch, but for the four effect layers and speech together.
    SetSoundVolume(Flip(_soundCheck) ? _sound->Value() : 0);
}

void guiSetting::OnSoundVoulmeChange(float volume) {
    if (_soundCheck->IsActiveSelf()) SetSoundVolume(volume);
}

void guiSetting::OnClickHighGraphic() {
    // Stored at once, not just when the window hides, so the choice is saved before the new
    // quality is applied.
    Prefs::SetInt(kGraphic, Flip(_graphicCheck));
    Prefs::Save();
    App()->SettingGraphicQuality();
}

void guiSetting::OnClickPhoneHead() {
    const bool notch = Flip(_notchCheck);
    // StorePreferences leaves this key out, so it has to be written here.
    Prefs::SetInt(PhoneHeadAdjust::kPreference, notch);
    Prefs::Save();
    Gui()->SwitchToPhoneHead(notch);
}

void guiSetting::OnClickJoystick() {
    ChooseMoveControl(_joystickCheck, 1);
}

void guiSetting::OnClickMove() {
    ChooseMoveControl(_clickMoveCheck, 0);
}

/// The refresh then sets both checks from the type, so that the pair is a choice of one.
void guiSetting::ChooseMoveControl(Node* check, int32_t type) {
    Flip(check);
    App()->SetMoveOperatorType(type, true);
    // The touch layer may be absent; the type is set before it redraws its controls.
    if (uiTouch* touch = Gui()->GetUITouch()) touch->UpdateOperatorUI();
    UpdateUIInfo();
}

void guiSetting::OnClickCopyId() {
    // Reads the label and not the player, so it copies the text exactly as the window shows it.
    Device::SetClipboard(_info->Require<Text>("Id")->GetText());
    Gui()->ShowTips(GameTxt(eCDTCopyPlayerIdSuccess), Color::Green());
}

void guiSetting::OnClickAccountService() {
    Channel()->ShowAccountWnd(eAccountWndInfo);
}

void guiSetting::OnClickService() {
    Channel()->OpenService();
}

void guiSetting::OnClickExit() {
    Channel()->QuitApp();
}

void guiSetting::OnClickPrivacy() {
    OpenConfiguredPage(CurrentSettings().chinaPrivacyUrl);
}

void guiSetting::OnClickTestServerIAPBack() {
    if (!LocalPlayer()) return;
    // The reward can be claimed only in the main city; during an adventure the player is told to
    // go back and no request is sent.
    if (App()->IsInAdventure()) return Gui()->ShowDialogTip("返回主城才可领取!");
    Net()->Request_Action(actionTestServerIAPGetBack);
}

}  // namespace tarnvale
