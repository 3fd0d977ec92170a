/*
 * Binds the component classes of the battle to the names by which templates ask for them. It holds
 * no state and consists of a single function, to be called before a template that uses one of
 * these names is instantiated.
 */
#include "battle/BattleComponents.h"

#include "battle/BattleCamera.h"
#include "battle/EffectOnAnimation.h"
#include "battle/FxObj.h"
#include "battle/HealthBar.h"
#include "battle/MagicBallConfig.h"
#include "battle/ModelInfo.h"
#include "battle/PhysicAttackHitConfig.h"
#include "battle/RangeIndicators.h"
#include "battle/WeatherConfig.h"
#include "battle/effects/DissolveEffect.h"
#include "battle/effects/EffectHelpers.h"
#include "battle/effects/FXSpawn.h"
#include "battle/effects/FxAutoRotation.h"
#include "battle/effects/FxDestory.h"
#include "battle/effects/KXProjectileMoveScript.h"
#include "battle/effects/KXSpawnCometsScript.h"
#include "battle/effects/Loot_Drop_FX.h"
#include "engine/assets/Template.h"

namespace tarnvale {

// Type and name are given separately, so renaming a class leaves its string, and the templates
// written with it, unchanged; changing a string breaks those templates. A new component needs its
// header included above and a line here. Some types, such as `BillBoard` and `fx_rotate`, have no
// header of their own name and come in with another one. The lines are sorted by character code,
// which puts `FXSpawn` before `FadeOutInmat` and `fx_rotate` last.
void RegisterBattleComponents() {
    RegisterComponent<AnimationCommonEvent>("AnimationCommonEvent");
    RegisterComponent<BattleCamera>("BattleCamera");
    RegisterComponent<BillBoard>("BillBoard");
    RegisterComponent<DissolveEffect>("DissolveEffect");
    RegisterComponent<EffectOnAnimation>("EffectOnAnimation");
    RegisterComponent<FXSpawn>("FXSpawn");
    RegisterComponent<FadeOutInmat>("FadeOutInmat");
    RegisterComponent<FxAutoRotation>("FxAutoRotation");
    RegisterComponent<FxDelay>("FxDelay");
    RegisterComponent<FxDestory>("FxDestory");
    RegisterComponent<FxObj>("FxObj");
    RegisterComponent<HealthBar>("HealthBar");
    RegisterComponent<KXProjectileMoveScript>("KXProjectileMoveScript");
    RegisterComponent<KXSpawnCometsScript>("KXSpawnCometsScript");
    RegisterComponent<LineRenderer_Circle>("LineRenderer_Circle");
    RegisterComponent<LineRenderer_Fan>("LineRenderer_Fan");
    RegisterComponent<LineRenderer_Rect>("LineRenderer_Rect");
    RegisterComponent<Loot_Drop_FX>("Loot_Drop_FX");
    RegisterComponent<MagicBallConfig>("MagicBallConfig");
    RegisterComponent<ModelInfo>("ModelInfo");
    RegisterComponent<PhysicAttackHitConfig>("PhysicAttackHitConfig");
    RegisterComponent<WeatherConfig>("WeatherConfig");
    RegisterComponent<fx_rotate>("fx_rotate");
}

}  // namespace tarnvale
