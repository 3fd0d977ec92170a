#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// On the root of every hero and monster model: its link points, the timing of its clips and its voice lines.
///
///     <ModelInfo headUp="NODE" head="NODE" foot="NODE" body="NODE" leftHand="NODE" rightHand="NODE"
///                attackEvents="0 0.35 0.35" skillEvents="0 0.5 0.5"
///                summonTalk="CLIP CLIP" idleTalk="CLIP" joinTeamTalk="CLIP" koSkillTalk="CLIP"/>
///
/// Links name nodes anywhere below the model. Entry n of an event list is the fraction of clip n (counted from 1) at
/// which another animation may take over. All attributes are optional.
class ModelInfo : public Component {
public:
    void Configure(const Element& element);
    /// `fallback` for `eModelLinkMax`; the model's own node for a link that is not set.
    Node* GetLink(_eModelLinkType link, Node* fallback = nullptr) const;

    std::vector<float> _arrAttackEventTimePercent;
    std::vector<float> _arrSkillEventTimePercent;
    std::array<std::string, eModelLinkMax> _arrLinks;
    std::vector<std::string> _arrSummonTalk;
    std::vector<std::string> _arrIdleTalk;
    std::vector<std::string> _arrJoinTeamTalk;
    std::vector<std::string> _arrKOSkillTalk;
};

/// Reads link="headUp|head|foot|body|leftHand|rightHand|world"; the default is the body.
_eModelLinkType ReadModelLink(const Element& element);

}  // namespace tarnvale
