/*
 * Gathers the small drawing and message helpers that the social windows share, built on the
 * general widget functions. They keep no state: each call looks its child nodes up by name, so the
 * layouts must use the names written here.
 */
#include "ui/social/SocialUi.h"

#include "ui/framework/widgets/ValueWidgets.h"

namespace tarnvale::social {

void Inform(const std::string& text) {
    Gui()->ShowTips(text, Color::Green(), true);
}

void Warn(const std::string& text) {
    Gui()->ShowTips(text, Color::Red(), true);
}

void ShowTextDialog(uint32_t idText) {
    Gui()->ShowWnd(eUICommonType, eCDTTextDesc, static_cast<int32_t>(idText));
}

void DrawHead(const Node* parent, uint32_t face) {
    SetSprite(parent, "Head/icon/icon", guiManager::GetFaceIcon(FaceIdOf(face)));
    SetSprite(parent, "Head/Image (frame)", guiManager::GetFaceFrame(FaceFrameOf(face)));
}

// An index past the end hides all the nodes.
void ShowOnly(std::span<Node* const> nodes, size_t shown) {
    for (size_t i = 0; i < nodes.size(); ++i) SetShown(nodes[i], i == shown);
}

// The flag passed to FillList is true only when the length differs, so a redraw of equal length
// keeps the reader's scroll position.
void UpdateList(RecyclingList* list, size_t count) {
    FillList(list, count, static_cast<size_t>(list->Count()) != count);
}

void DrawGuildSummary(const Node* panel, const _stGuildInfo& guild) {
    SetSprite(panel, "Icon", guiManager::GetGuildIcon(guild.ucIcon));
    SetText(panel, "Text(GuildName)", Literal(guild.szName));
    SetText(panel, "Text (notice)", Literal(guild.szDesc));
    FormatFill(panel, "TextMeshPro Text (level)", guild.ucLevel);
    FormatFill(panel, "TextMeshPro Text (id)", guild.idGuild);
    FormatFill(panel, "TextMeshPro Text (memcnt)", Format("{0}/{1}", guild.ucMemCnt, _GUILD_MAX_MEMBER_));
}

}  // namespace tarnvale::social
