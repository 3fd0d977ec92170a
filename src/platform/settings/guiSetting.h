/*
 * Declares the settings window, whose methods are split between the main source and one for its
 * editor panels. OnCreate binds the layout and has to run before the other methods touch the
 * widgets; Show then loads the preferences and Hide stores them. Both halves share the widget
 * pointers and selection fields below. Other screens reach the window through its SettingScreen
 * base.
 */
#pragma once

#include "core/screens/AccountScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class InputField;
class Player;
class Slider;

/// The player's profile and the device's preferences.
class guiSetting : public uiGameWnd, public SettingScreen {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    /// Stores the volumes and their switches.
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    // Can be called before the layout is bound; it then answers 1.
    int32_t GetGraphicLevel() const;

    void OnClickMusicOnOrOff();
    void OnMusicVoulmeChange(float volume);
    void OnClickSoundOnOrOff();
    void OnSoundVoulmeChange(float volume);
    void OnClickHighGraphic();
    void OnClickPhoneHead();
    void OnClickJoystick();
    void OnClickMove();
    void OnClickCopyId();
    void OnClickTeamer(int32_t) {}
    void OnClickAccountService();
    void OnClickService();
    void OnClickExit();
    void OnClickPrivacy();
    void OnClickTestServerIAPBack();

    // guiSettingEditors.cpp: the panels for name, face, language and gift code
    void OnClickEditName();
    void OnClickSaveName();
    void OnClickShowFaceEdit();
    void CloseFaceEditor();
    void OnClickTab(int32_t tab);
    void OnClickSelectFace(uint32_t face);
    void OnClickSelectFaceFrame(uint32_t frame);
    void OnClickFaceEditSave();
    void OnClickLanEditor();
    void CloseLanEditor();
    void OnClickSelectLan(uint32_t index);
    void OnClickLanSelectSave();
    void OnClickPackCodeShowLayer();
    void OnClickClosePackCode();
    void OnClickGetCodePack();

private:
    static constexpr size_t _UI_TAB_AMOUNT = 2;

    void Bind(const Node* parent, std::string_view path, void (guiSetting::*handler)());
    void BindEditors();
    void ReadPreferences();
    // Needs a bound layout: it uses the checks and sliders without testing them, so callers test
    // first.
    void StorePreferences();
    // `check` and `type` must match: the joystick's check goes with 1, the click's with 0.
    void ChooseMoveControl(Node* check, int32_t type);
    // The player's data must exist, as it is used without a test.
    void UpdateProfile(const Player& player);
    void UpdateDefenceTeam(const Player& player);
    void ShowNameEditor(bool show);
    void UpdateFaceEditor();

    int32_t _idxMenuTab = 0;
    uint32_t _idxSelectFace = 0;
    uint32_t _idxSelectFrame = 0;
    uint32_t _uCurrentLanSelect = 0;

    // Null until OnCreate has found the node, as are the pointers that follow.
    Node* _info = nullptr;
    Node* _options = nullptr;
    Node* _faceEditor = nullptr;
    Node* _lanEditor = nullptr;
    Node* _codePanel = nullptr;
    // Whether a check node is active is the only record of its switch while the window is open.
    Node* _musicCheck = nullptr;
    Node* _soundCheck = nullptr;
    Node* _graphicCheck = nullptr;
    Node* _notchCheck = nullptr;
    Node* _joystickCheck = nullptr;
    Node* _clickMoveCheck = nullptr;
    // Keeps the chosen level even while the matching switch is off.
    Slider* _music = nullptr;
    Slider* _sound = nullptr;
    InputField* _nameInput = nullptr;
    // Filled from the front with the defence team, so free slots come last.
    std::vector<Button*> _arrTeamer;
    std::vector<Button*> _arrTab;
    std::vector<Button*> _arrFace;
    std::vector<Button*> _arrFaceFrame;
    std::vector<Button*> _arrLan;
};

}  // namespace tarnvale
