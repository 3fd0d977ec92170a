/*
 * Adds up frame time and, at the limit, hands the node to the effects manager or destroys it.
 */
#include "battle/effects/FxDestory.h"

#include "battle/FxManager.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace tarnvale {

void FxDestory::Configure(const Element& element) {
    _timeDestory = element.Float("time", _timeDestory);
}

void FxDestory::OnUpdate() {
    // Keeps a node that has already been released from being released again on later frames, until
    // ResetTime starts the count over.
    if (_fTimePass >= _timeDestory) return;
    _fTimePass += Time::Delta();
    if (_fTimePass < _timeDestory) return;
    if (_nOBPoolInstanceID && Effects()) {
        Effects()->ReleaseGameObject(GetNode());
    } else {
        GetNode()->Destroy();
    }
}

}  // namespace tarnvale
