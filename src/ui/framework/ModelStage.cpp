/*
 * Keeps one model standing behind a window and gives it motion, speech and a spin that follows the
 * pointer. Show builds the model from a template and places it, and the other methods act on
 * whichever model stands there. Spoken lines come from the ModelInfo on that model. The spin speed
 * and the list of greeted kinds belong to the stage, so both outlast a change of model.
 */
#include "ui/framework/ModelStage.h"

#include <algorithm>

#include "battle/ModelInfo.h"
#include "core/base/AudioManager.h"
#include "core/base/GobalFun.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/host/Input.h"
#include "engine/scene/Time.h"
#include "ui/framework/guiManager.h"
#include "ui/framework/widgets/uiCameraOffset.h"

namespace tarnvale {

namespace {

constexpr float rotSpeedScalar = 45;
constexpr float kSpinUpRate = 0.75f;
constexpr float kSpinDownRate = 1.5f;
constexpr Vec3 kFacingCamera{0, 180, 0};
constexpr std::string_view kFlourish = "IDLESPEC";

const ModelInfo* InfoOf(const Node* model) {
    return model ? model->GetComponent<ModelInfo>() : nullptr;
}

void SayAny(const std::vector<std::string>& lines) {
    if (!lines.empty()) Audio()->Play(AudioTalk, lines[GobalFun::GetRandom(0, static_cast<int32_t>(lines.size()))]);
}

}  // namespace

bool ModelStage::Show(const std::string& templatePath, const Placement& placement) {
    // Clear leaves _templatePath as it was, so the path alone cannot tell whether a model still
    // stands; hence the test of _model.
    if (_model && _templatePath == templatePath) return false;
    Clear();
    Node* layer = Gui()->GetUI3DLayer();
    const Template* source = layer ? LoadTemplate(templatePath) : nullptr;
    if (!source) return false;

    _model = Instantiate(source, layer);
    _templatePath = templatePath;
    _model->SetLayerRecursively(LayerByName("UI3DTOON"));
    const auto* offset = _model->GetComponent<uiCameraOffset>();
    _model->SetLocalPosition(offset ? offset->_vecOffset + placement.shift : placement.place);
    _model->SetLocalEuler(offset ? offset->_vecRoation : kFacingCamera);
    _model->SetLocalScale(placement.scale);
    return true;
}

void ModelStage::Clear() {
    if (_model) _model->Destroy();
}

void ModelStage::Flourish() const {
    Animator* animator = _model ? _model->GetComponentInChildren<Animator>() : nullptr;
    if (!animator) return;
    animator->ResetTrigger(kFlourish);
    animator->SetTrigger(kFlourish);
}

void ModelStage::Greet(uint32_t kind) {
    const ModelInfo* info = InfoOf(_model);
    if (!info || info->_arrIdleTalk.empty()) return;
    // A kind is noted only once its first line has been played, so a model without idle lines
    // leaves no entry.
    if (std::ranges::count(_lisIdleTalk, kind) != 0) return SayIdleLine();
    Audio()->Play(AudioTalk, info->_arrIdleTalk.front());
    _lisIdleTalk.push_back(kind);
}

void ModelStage::SayIdleLine() const {
    if (const ModelInfo* info = InfoOf(_model)) SayAny(info->_arrIdleTalk);
}

void ModelStage::SayJoinLine() const {
    if (const ModelInfo* info = InfoOf(_model)) SayAny(info->_arrJoinTeamTalk);
}

float ModelStage::TurnByDrag() {
    const float seconds = Time::Delta();
    // The drag is divided by the frame's length below, so a frame of no length has to stop here.
    if (seconds <= 0) return 0;
    // A finger lifted in this frame is no longer down, as a released button is no longer held.
    const std::vector<Input::Touch>& touches = Input::Touches();
    const auto touch = std::ranges::find(touches, false, &Input::Touch::ended);
    const bool touching = touch != touches.end();
    const bool dragging = Input::IsHeld() || touching;
    float input = 0;
    if (touching) {
        // The divisor is 45 / 3 = 15, so a finger that moved 30 units counts as 2.
        input = touch->delta.x / (rotSpeedScalar / 3);
    } else if (!Input::WentDown()) {
        // A pointer that lands far from where it last was, as a pen does, has not dragged that way.
        input = Input::MouseAxis().x;
    }
    const float target = dragging ? input / seconds : 0;
    // The speed closes part of its gap to the target. In a frame of 0.02 s that is 1.5% while
    // dragging and 3% after letting go, when the target is 0. The clamp stops a very long frame
    // from overshooting.
    currentSpeed += (target - currentSpeed) * Clamp01(seconds * (dragging ? kSpinUpRate : kSpinDownRate));
    const float degrees = rotSpeedScalar * seconds * currentSpeed;
    // Without a model the speed and the answer are still worked out; only the turning is left out.
    if (_model && degrees != 0) _model->Rotate(-kUp, degrees);
    return degrees;
}

}  // namespace tarnvale
