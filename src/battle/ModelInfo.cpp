/*
 * Reads a model's link names, clip timings and voice lines from its template element, and resolves
 * a link to a scene node when asked.
 */
#include "battle/ModelInfo.h"

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

namespace tarnvale {

void ModelInfo::Configure(const Element& element) {
    // The order must follow _eModelLinkType, because GetLink uses the link as an index.
    _arrLinks = {element.String("headUp"), element.String("head"),     element.String("foot"),
                 element.String("body"),   element.String("leftHand"), element.String("rightHand")};
    _arrAttackEventTimePercent = element.Floats("attackEvents");
    _arrSkillEventTimePercent = element.Floats("skillEvents");
    _arrSummonTalk = Words(element.String("summonTalk"));
    _arrIdleTalk = Words(element.String("idleTalk"));
    _arrJoinTeamTalk = Words(element.String("joinTeamTalk"));
    _arrKOSkillTalk = Words(element.String("koSkillTalk"));
}

Node* ModelInfo::GetLink(_eModelLinkType link, Node* fallback) const {
    // These values have no entry in the array.
    if (link >= eModelLinkMax) return fallback;
    // A name that matches no descendant ends at the model's own node too.
    Node* node = _arrLinks[link].empty() ? nullptr : GetNode()->FindDescendant(_arrLinks[link]);
    return node ? node : GetNode();
}

_eModelLinkType ReadModelLink(const Element& element) {
    // The position in this list becomes the enum value.
    return static_cast<_eModelLinkType>(
        element.Choice("link", {"headUp", "head", "foot", "body", "leftHand", "rightHand", "world"}, eModelLinkBody));
}

}  // namespace tarnvale
