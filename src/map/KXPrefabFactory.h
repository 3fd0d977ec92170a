#pragma once

#include <string_view>

#include "map/BlockTypes.h"

namespace tarnvale {

/// The templates of the markers that all skins share.
struct KXPrefabFactory {
    static constexpr std::string_view sShadow = "prefabs/scene/shadow";
    static constexpr std::string_view sTip001 = "prefabs/scene/tip001";
    static constexpr std::string_view sPathFlag = "prefabs/scene/patharrow";
    static constexpr std::string_view sPathTargetFlag = "prefabs/scene/pathtarget";
    static constexpr std::string_view sKeyMonsterTipFlag = "prefabs/scene/enemykey";
    static constexpr std::string_view sEliteMonsterTipFlag = "prefabs/scene/enemyelite";
    static constexpr std::string_view sRareMonsterTipFlag = "prefabs/scene/enemyrare";
    static constexpr std::string_view sBossMonsterTipFlag = "prefabs/scene/enemyboss";
    /// A digit from 1 to 3 follows.
    static constexpr std::string_view sMonsterClearDecal = "prefabs/common/monsterblockdead";

    /// The badge over a monster; empty for the ordinary ones.
    static constexpr std::string_view GetTopTipFlag(_eBFuncType type) {
        switch (type) {
            case eBFTMonsterElite:
            case eBFTMonsterEliteCheck: return sEliteMonsterTipFlag;
            case eBFTMonsterRare: return sRareMonsterTipFlag;
            case eBFTMonsterKey: return sKeyMonsterTipFlag;
            case eBFTMonsterBoss: return sBossMonsterTipFlag;
            default: return {};
        }
    }
};

}  // namespace tarnvale
