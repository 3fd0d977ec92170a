/*
 * Copies a model's offset and turn from the layout into public fields, for other code to read.
 */
#include "ui/framework/widgets/uiCameraOffset.h"

#include "ui/framework/Nodes.h"

namespace tarnvale {

namespace {
const LayoutComponent<uiCameraOffset> kTag("uiCameraOffset");
}

void uiCameraOffset::Configure(const Element& element) {
    _vecOffset = element.Vector3("offset");
    _vecRoation = element.Vector3("turn");
}

}  // namespace tarnvale
