#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/world/Model.h"

namespace tarnvale {

class Element;

/// Plays the clips of its node's model. A state is named after its clip; a clip that no state lists plays once and is
/// triggered by its own name. Activating the node begins the start state anew.
///
///     <Animator start="Idle01">
///       <state trigger="IDLE" clip="Idle01" loop="true"/>
///       <state trigger="ATTACK" clip="Attack01" next="Idle01"/>
///       <event clip="Attack01" time="0.4" name="Hit"/>
///     </Animator>
class Animator : public Component {
public:
    void Configure(const Element& element);
    void OnEnable() override;
    void OnUpdate() override;

    /// Starts the trigger's state from its beginning: at once, or when the node is next active. Unknown names do
    /// nothing.
    void SetTrigger(std::string_view trigger);
    /// Withdraws a trigger that is still waiting.
    void ResetTrigger(std::string_view trigger);
    void Play(std::string_view clip);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Empty when nothing plays.
    std::string_view StateName() const;
    /// 1 at the clip's end; it keeps growing past that.
    float NormalizedTime() const;
    bool IsLooping() const { return _playing.state && _playing.state->loop; }

    /// Each has a `name` and a `length` in seconds.
    const std::vector<Model::Clip>& Clips() const;
    /// Fires `onEvent` with `name` whenever the clip passes `seconds`.
    void AddEvent(std::string_view clip, float seconds, std::string_view name);
    bool HasEvent(std::string_view clip, std::string_view name) const;
    Event<const std::string&> onEvent;

    Model::Pose CurrentPose() const;

private:
    struct State {
        std::string trigger;
        const Model::Clip* clip = nullptr;
        bool loop = false;
        std::string next;
    };
    struct Cue {
        std::string clip;
        float seconds;
        std::string name;
    };
    struct Playhead {
        const State* state = nullptr;
        float seconds = 0;
    };

    void Enter(const State* state);
    std::vector<std::string> CuesPassed(float from, float to) const;
    Model::Pose PoseAt(const Playhead& playhead) const;

    std::shared_ptr<const Model> _model;
    std::vector<State> _states;
    std::vector<Cue> _cues;
    std::string _start;
    std::string _waitingTrigger;
    Playhead _playing;
    Playhead _fadingOut;
    float _speed = 1;
};

}  // namespace tarnvale
