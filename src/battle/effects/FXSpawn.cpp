/*
 * Instantiates a template at the node's children in timed rounds. OnCreate records the children
 * and the configured count, so Configure has to come first, and runs a round at once; each round
 * then schedules the next.
 */
#include "battle/effects/FXSpawn.h"

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"

namespace tarnvale {

void FXSpawn::Configure(const Element& element) {
    _fxSource = element.String("effect");
    _nTimes = element.Int("times");
    _fPerTimeSecond = element.Float("interval");
}

void FXSpawn::OnCreate() {
    // Listed before the first round, because the copies become children of the same node and would
    // otherwise serve as spawn points too.
    for (Node* child : GetNode()->Children()) _listChild.emplace_back(child);
    _nOrgTimes = _nTimes;
    EffectOne();
}

void FXSpawn::Reset() {
    _nTimes = _nOrgTimes;
    CancelInvoke("EffectOne");
    EffectOne();
}

void FXSpawn::EffectOne() {
    // A count of 3 drops to 2, 1 and 0 for three rounds, and the fourth call stops the chain.
    if (--_nTimes < 0) return;
    Invoke("EffectOne", _fPerTimeSecond, [this] { EffectOne(); });
    for (size_t i = 0; i < _listChild.size(); ++i) {
        const Node* point = _listChild[i];
        Node* copy = point ? Instantiate(LoadTemplate(_fxSource), point->Position(), Quat(), GetNode()) : nullptr;
        if (copy) copy->SetName("spawn" + std::to_string(i));
    }
}

}  // namespace tarnvale
