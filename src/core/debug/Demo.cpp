/*
 * Shows one effect at a time from a list of template paths joined by '&'. Configure has to run
 * before OnCreate, which splits the paths and shows the first entry. From then on the panel's
 * buttons go through Step, which replaces the current object and refreshes the label.
 */
#include "core/debug/Demo.h"

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/controls/Text.h"
#include "engine/host/Device.h"
#include "engine/scene/Time.h"

namespace tarnvale {

void Demo::Configure(const Element& element) {
    ss = element.String("paths", ss);
    ts = GetNode()->Require(element.String("stage"));
    if (element.Has("label")) tex = GetNode()->Require<Text>(element.String("label"));
}

void Demo::OnCreate() {
    allArray = Split(ss, '&');
    Step(0);
}

void Demo::OnUpdate() {
    constexpr float kDegreesPerSecond = 90;
    if (r && ts) ts->Rotate(kUp, kDegreesPerSecond * Time::Delta());
}

void Demo::OnGUI(DebugGui& gui) {
    gui.Label(Caption());
    if (gui.Button("<")) OnLeftBtClick();
    gui.SameRow();
    if (gui.Button(">")) OnRightBtClick();
    gui.SameRow();
    if (gui.Button("Replay")) RePlay();
    gui.SameRow();
    if (gui.Button(r ? "Stop" : "Spin")) r ? NotR() : R();
    gui.SameRow();
    if (gui.Button("Copy name")) CopyName();
}

void Demo::Step(size_t forward) {
    if (currObj) currObj->Destroy();
    // The index wraps in both directions without going below zero: with 12 entries, going left
    // from 0 adds 11 and gives 11, and going right from 11 gives 12 % 12 = 0.
    i = (i + forward) % allArray.size();
    currObj = Instantiate(LoadTemplate(TemplatePath()), ts ? static_cast<Node*>(ts) : GetNode());
    if (currObj) currObj->SetLocalPosition(Vec3(0));
    if (tex) tex->SetText(Caption());
}

std::string Demo::TemplatePath() const {
    // An entry may be written as a file name: "FX/status_burn.xml" becomes "fx/status_burn".
    return ReplaceAll(ToLower(allArray[i]), ".xml", "");
}

std::string Demo::Caption() const {
    return Format("Name: {0} 【{1}】", i, allArray[i]);
}

void Demo::RePlay() {
    if (!currObj) return;
    // Switching the object off and on again replays the effect without loading its template anew.
    currObj->SetActive(false);
    currObj->SetActive(true);
}

void Demo::CopyName() {
    const std::string path = TemplatePath();
    const size_t slash = path.find('/');
    Device::SetClipboard(slash == path.npos ? path : path.substr(slash + 1));
}

}  // namespace tarnvale
