/*
 * Loads icons by path. IconOrEmblem replaces a missing icon with a fixed one; null is returned
 * only after the failure is logged.
 */
#include "data/TableIcons.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"

namespace tarnvale {

const Sprite* IconOrEmblem(const std::string& path) {
    const Sprite* icon = LoadSprite(path);
    return icon ? icon : IconOrLog("icon/Race_01");
}

const Sprite* IconOrLog(const std::string& path) {
    const Sprite* icon = LoadSprite(path);
    if (!icon) Log::Info("loss pet icon texture:{0}", path);
    return icon;
}

}  // namespace tarnvale
