#pragma once

#include <array>
#include <string>

#include "ui/framework/uiGameWnd.h"

// What the hero windows draw and open alike.
namespace tarnvale {

struct MolinData;

/// The skills that a hero page shows, in order.
inline constexpr std::array kShownSkillTypes{eSkillTypeKO, eSkillTypeActive, eSkillTypePassive};
using ShownSkills = std::array<uint32_t, kShownSkillTypes.size()>;
ShownSkills ShownSkillIds(const IMolin& hero);
/// Hides the slots of skills that the hero lacks.
void DrawSkills(uiGameWnd& window, uiGameWnd::Buttons slots, const IMolin& hero);

// These two fill the theme's template "hero-heading".
void DrawKind(const Node* heading, const MolinData& kind);
void DrawQuality(const Node* heading, uint32_t step);

void SetDisabled(Button* button, bool disabled);
/// Makes the shade and the close button of a pop-up close it.
void BindPopUpClose(uiGameWnd& window);

/// Empty for a number that is no race.
std::string RaceName(uint32_t race);
uint32_t RaceDescriptionId(const MolinData& kind);
uint32_t ProfessionDescriptionId(const MolinData& kind);
void ShowSkillDescription(IMolin& hero, size_t slot);

}  // namespace tarnvale
