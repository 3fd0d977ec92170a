#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// The small behaviours that the templates of a level carry.
namespace tarnvale {

class Element;

/// Lets templates name these components, the skin and the billboards by their class names.
void RegisterMapComponents();

/// Sinks its block a little and lets it rise again, when it starts and whenever it is stepped on.
class BlockFallAndBackAnim : public Component {
public:
    void Enter();
    void OnStart() override { Enter(); }
    void OnUpdate() override;

private:
    bool _bEnter = false;
    bool _bEnterBack = false;
    float _fEnterTime = 0;
};

/// Opens a used block's object: it stops glowing, loses its child "idleeffect", and its child "anim" (or itself) plays
/// the opening. The animator's trigger "opened", if it has one, holds the end of that.
class BlockClearEffect : public Component {
public:
    void Clear(std::string_view animation);
    void OnEnable() override;

private:
    void Trigger(std::string_view name) const;

    bool _opened = false;
};

/// Carries the avatar to the side of the level's exit once its time is up.
///
///     <Portal life="1.5" random="false"/>
class Portal : public Component {
public:
    void Configure(const Element& element);
    void OnUpdate() override;

    float _fLifeTime = 0;
    bool _bRandomTransport = false;
    float _fElapseTime = 0;
};

/// A pick-up that goes when the avatar comes within half a block.
class MoveInDestoryCheck : public Component {
public:
    void OnUpdate() override;
};

/// The sound of a thing that breaks.
///
///     <audioCfg audio="breakthing2" attack-audio="" attack-delay="0"/>
class audioCfg : public Component {
public:
    void Configure(const Element& element);

    std::string _audioName;
    std::string _attackAudioName;
    float _fAttackDelayTime = 0;
};

/// The item that a block stands for.
///
///     <BlockMissionItemType item="301"/>
class BlockMissionItemType : public Component {
public:
    void Configure(const Element& element);

    uint32_t _idItem = 0;
};

}  // namespace tarnvale
