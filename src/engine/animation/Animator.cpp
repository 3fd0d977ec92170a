/*
 * Plays a model's clips as states and computes the pose to show. `Configure` builds the states, a
 * trigger or a clip name enters one, and each update advances it, collects the cues it passed and
 * moves on when it ends. `CurrentPose` blends the state just left into the current one. Playheads
 * point into `_states`, so that list must not change once a state has been entered.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/scene/Time.h"
#include "engine/world/MeshRenderer.h"

namespace tarnvale {
namespace {

/// Clip seconds over which one state blends into the next.
constexpr float kCrossFade = 0.12f;

}  // namespace

void Animator::Configure(const Element& element) {
    MeshRenderer* renderer = GetNode()->GetComponent<MeshRenderer>();
    if (!renderer || !renderer->GetModel()) element.Fail("needs a MeshRenderer before it");
    _model = renderer->GetModel();
    // An optional name may be empty, but a name that is given must exist. A misspelt clip thus
    // fails during configuration, whereas `Play` would silently ignore it.
    const auto clipName = [&](const Element& from, std::string_view attribute, bool required) {
        std::string name = from.String(attribute);
        if ((required || !name.empty()) && !_model->FindClip(name)) from.Fail(Format("there is no clip \"{0}\"", name));
        return name;
    };
    _start = clipName(element, "start", false);
    for (const Element& child : element.Children()) {
        const std::string clip = clipName(child, "clip", true);
        if (child.Tag() == "event") {
            AddEvent(clip, child.Float("time"), child.String("name"));
        } else {
            _states.push_back(
                {child.String("trigger"), _model->FindClip(clip), child.Bool("loop"), clipName(child, "next", false)});
        }
    }
    // Clips that no state uses get one with their own name as trigger. They come last, so a
    // configured state with the same trigger is found first.
    for (const Model::Clip& clip : _model->clips) {
        if (std::ranges::count(_states, &clip, &State::clip) == 0) _states.push_back({clip.name, &clip});
    }
}

void Animator::OnEnable() {
    // Clearing the playhead first makes the start clip begin without a blend from whatever played
    // before.
    _playing = {};
    Play(_start);
    // A trigger set while the animator was not running is applied after the start clip and so
    // replaces it. It is taken out before the call, as `SetTrigger` may store it again.
    if (!_waitingTrigger.empty()) SetTrigger(std::exchange(_waitingTrigger, {}));
}

void Animator::OnUpdate() {
    if (!_playing.state || _speed <= 0) return;
    const float before = _playing.seconds;
    _playing.seconds += Time::Delta() * _speed;
    // Collected before `Play`, which may change the state and reset its time.
    const std::vector<std::string> passed = CuesPassed(before, _playing.seconds);
    // A finished state without a next clip stays current, since `Play` finds nothing for an empty
    // name. A clip of length 0 counts as finished at once.
    if (!_playing.state->loop && NormalizedTime() >= 1) Play(_playing.state->next);
    // Last, since a listener may start another state.
    for (const std::string& name : passed) onEvent.Fire(name);
}

// The span includes `from` but not `to`, so a cue exactly between two updates fires once, in the
// later one. Names come in the order the cues were added, not by time.
std::vector<std::string> Animator::CuesPassed(float from, float to) const {
    const Model::Clip& clip = *_playing.state->clip;
    std::vector<std::string> names;
    for (const Cue& cue : _cues) {
        if (cue.clip != clip.name) continue;
        float due = cue.seconds;
        // A looping state's time keeps growing, so the cue is moved to its first repetition at or
        // after `from`. With a length of 2, a cue at 0.5 and `from` at 4.4, two rounds are added
        // and it is due at 4.5. A cue is reported at most once per update, even if that spans
        // several rounds.
        if (IsLooping() && clip.length > 0) due += std::ceil((from - due) / clip.length) * clip.length;
        if (from <= due && due < to) names.push_back(cue.name);
    }
    return names;
}

// An unknown trigger is ignored. While the animator is not running only the latest trigger is
// kept; while it runs, triggering the current state starts it again from 0.
void Animator::SetTrigger(std::string_view trigger) {
    const auto state = std::ranges::find(_states, trigger, &State::trigger);
    if (state == _states.end()) return;
    if (IsRunning()) {
        Enter(&*state);
    } else {
        _waitingTrigger = trigger;
    }
}

// Only a waiting trigger can be withdrawn, as a running animator has already acted on its own.
void Animator::ResetTrigger(std::string_view trigger) {
    if (_waitingTrigger == trigger) _waitingTrigger.clear();
}

void Animator::Play(std::string_view clip) {
    const auto state = std::ranges::find_if(_states, [&](const State& each) { return each.clip->name == clip; });
    if (state != _states.end()) Enter(&*state);
}

// The state being left keeps its time, which `OnUpdate` no longer advances, so the blend starts
// from a frozen frame. A blend still under way is cut short, since only one earlier state is
// remembered.
void Animator::Enter(const State* state) {
    _fadingOut = std::exchange(_playing, {state, 0});
}

std::string_view Animator::StateName() const {
    return _playing.state ? std::string_view(_playing.state->clip->name) : std::string_view();
}

// Grows past 1 in a looping state: 5 seconds of a 2-second clip give 2.5. Without a state or a
// length it is 1, which counts as finished.
float Animator::NormalizedTime() const {
    return _playing.state && _playing.state->clip->length > 0 ? _playing.seconds / _playing.state->clip->length : 1;
}

const std::vector<Model::Clip>& Animator::Clips() const {
    // Static, so that the returned reference stays valid when there is no model yet.
    static const std::vector<Model::Clip> none;
    return _model ? _model->clips : none;
}

void Animator::AddEvent(std::string_view clip, float seconds, std::string_view name) {
    _cues.push_back({std::string(clip), seconds, std::string(name)});
}

bool Animator::HasEvent(std::string_view clip, std::string_view name) const {
    return std::ranges::any_of(_cues, [&](const Cue& cue) { return cue.clip == clip && cue.name == name; });
}

Model::Pose Animator::PoseAt(const Playhead& playhead) const {
    if (!playhead.state) return _model->Sample(nullptr, 0);
    const Model::Clip* clip = playhead.state->clip;
    const bool wraps = playhead.state->loop && clip->length > 0;
    return _model->Sample(clip, wraps ? std::fmod(playhead.seconds, clip->length) : playhead.seconds);
}

Model::Pose Animator::CurrentPose() const {
    if (!_model) return {};
    Model::Pose pose = PoseAt(_playing);
    // At 0.03 seconds the share is 0.25: a quarter of the new pose and three quarters of the old.
    // The time is clip time, so at double speed the blend takes half as long.
    const float share = _playing.seconds / kCrossFade;
    if (!_fadingOut.state || share >= 1) return pose;
    const Model::Pose old = PoseAt(_fadingOut);
    // Both poses are sampled from the same model, so equal indices belong together.
    for (size_t i = 0; i < pose.size(); ++i) {
        pose[i] = {glm::mix(old[i].position, pose[i].position, share),
                   glm::slerp(old[i].rotation, pose[i].rotation, share), glm::mix(old[i].scale, pose[i].scale, share)};
    }
    return pose;
}

}  // namespace tarnvale
