/*
 * Fills the two portrait heads of a duel, sending each side through one helper that draws face,
 * frame and name and then adds the power figure.
 */
#include "ui/battle/DuelHeads.h"

#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

void DrawDuellist(const Node* head, const _stRoleInfo& role, const std::string& name, uint32_t power) {
    DrawRoleHead(head, role.GetFaceId(), role.GetFaceFrame(), name);
    FormatFill(head, "Text(Figure)", power);
}

}  // namespace

std::string FightingName(const _stRoleInfo& role, _eActivityType activity) {
    // Both conditions must hold: a robot met outside the expedition still goes by its own szName.
    return role.IsRobot() && activity == eActivityTypeExpedition ? Tables()->GetRobotFixName(role.idRole) : role.szName;
}

void DrawRoleHead(const Node* head, uint32_t face, uint32_t frame, const std::string& name) {
    SetSprite(head, "icon/icon", guiManager::GetFaceIcon(face));
    SetSprite(head, "Image (frame)", guiManager::GetFaceFrame(frame));
    SetText(head, "Text(Name)", Literal(name));
}

void DrawDuelHeads(const Node* heads, uint32_t ownPower, const _stRoleInfo& opponent, _eActivityType activity) {
    const _stPlayerData& me = *LocalPlayer()->_playerdata;
    // The own power comes from the caller, while the opponent's is read from its role record.
    DrawDuellist(heads->Require("Image (My)/Head"), me, me.szName, ownPower);
    DrawDuellist(heads->Require("Image (Tag)/Head"), opponent, FightingName(opponent, activity), opponent.uTeamPower);
}

}  // namespace tarnvale
