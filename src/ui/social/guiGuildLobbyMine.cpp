// The guild hall's mine. What the members have found is known only from the guild's log.
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/GuildConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "engine/base/Strings.h"
#include "model/ItemPackage.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/social/SocialUi.h"
#include "ui/social/guiGuildLobby.h"

namespace tarnvale {

using namespace social;

namespace {

// Lines of the log that the panel can show. Finds beyond these are still searched when the blocks
// are drawn.
constexpr size_t kLogLines = 9;
// How many of the first blocks lend their pictures to the random choice in ShowGuildMineLayer.
constexpr int32_t kRockPictures = 5;
constexpr int32_t kPreviewMineLevels = 7;

// One mining entry of the guild's log, prepared both for the log lines and for the item shown on a
// block.
struct Find {
    std::string miner;
    /// The level in the upper half and the block in the lower.
    std::optional<uint32_t> place;
    // Null when the drop table is missing or has nothing to show.
    std::shared_ptr<Item> item;
};

// Keeps the mining entries of the guild's log in the order in which the log holds them. In such an
// entry uData is a drop table id, szOptionName the miner and szTagName the packed place as text.
std::vector<Find> FindsInLog() {
    std::vector<Find> finds;
    for (const auto& line : Kernel()->_listGuildBlog) {
        if (line->uOption != eGOPMineLog) continue;
        const DroptableData* drop = Tables()->GetDroptableConfig()->GetDroptableData(line->uData);
        const bool known = drop && drop->GetDropItemViewAmount() > 0;
        // Only the first item of the drop table stands for the find. A find with an empty place
        // still appears in the log lines, but it matches no block, because an empty optional never
        // equals a number.
        finds.push_back({line->szOptionName, ParseNumber<uint32_t>(line->szTagName),
                         known ? drop->GetDropItemViews().front() : nullptr});
    }
    return finds;
}

std::string Describe(const Find& find) {
    // A find without an item still gets its line with the miner's name; the item part is left
    // empty.
    const std::string found =
        find.item ? Format("{0}x{1}", find.item->GetData()->getName(), find.item->GetInfo()->usOverlay) : "";
    return GameTxt(eGTDMineLog, Literal(find.miner), found);
}

uint32_t MineTools(const Player& player) {
    return player.GetBackPackage()->QueryItemAmount(Tables()->GetGuildConfig()->idMineTool);
}

}  // namespace

void guiGuildLobby::BindMine() {
    _tfMine = Require("Image(Context)/Image (Mine)");
    OnClick("Image(Context)/Image (Mine)/Image (Context)/Button(Back)", [this] { OnClickCloseMineLayer(); });
    const std::string panel = "Image(Context)/Image (Mine)/Image (Context)/Image(Info)/";
    _arrMineBlock =
        RequireAll<Button>(GetNode(), panel + "Image (blocks)/Block ({0})/Block", _GUILD_MINE_LEVEL_BLOCK_MAX_);
    _arrMineBlockItem =
        RequireAll<Button>(GetNode(), panel + "Image (blocks)/Block ({0})/ItemSlot", _GUILD_MINE_LEVEL_BLOCK_MAX_);
    // The captured index is also the block's bit in the guild's level mask and the number sent to
    // the server, so the layout's order of blocks must match both.
    for (uint32_t block = 0; block < _arrMineBlock.size(); ++block)
        _arrMineBlock[block]->onClick.Add([this, block] { OnClickMineBlock(block); });
    // Collects the pictures before ShowGuildMineLayer starts to replace them. That method indexes
    // this list, so binding has to come first, and the layout needs at least kRockPictures blocks.
    for (int32_t i = 0; i < kRockPictures; ++i)
        _arrMineBlockSPR.push_back(_arrMineBlock[i]->GetNode()->Require<Image>()->GetSprite());
    _arrMineLog = RequireAll(GetNode(), panel + "Image(Log)/Tip ({0})", kLogLines);
    _txtMineLevel = Require<Text>(panel + "TextMeshPro Text (level)");
    _txtMineToolAmount = Require<Text>(panel + "Button (Mine)/TextMeshPro Text");
    _btnMinePre = OnClick(panel + "Button (pre)", [this] { OnClickeMineLevel(-1); });
    _btnMineNext = OnClick(panel + "Button (next)", [this] { OnClickeMineLevel(1); });
    OnClick(panel + "Button (rule)", [this] { OnClickMineRule(); });
    OnClick(panel + "Button (reward)", [this] { OnClickMineReward(); });
    OnClick(panel + "Button (levelreward)", [this] { OnClickMineLevelReward(); });
    OnClick(panel + "Button (Mine)", [this] { OnClickMineToolAdd(); });
}

// Opens on the level the guild is working on, whatever level was viewed last. The pictures are
// drawn by lot on each opening, independently for each rock, so several may look alike; paging
// through the levels does not change them.
void guiGuildLobby::ShowGuildMineLayer() {
    _idxMineLevel = Kernel()->GetGuildInfo() ? Kernel()->GetGuildInfo()->ucMineLevel : 0;
    SetShown(_tfMine, true);
    for (const Button* rock : _arrMineBlock)
        rock->GetNode()->Require<Image>()->SetSprite(_arrMineBlockSPR[GobalFun::GetRandom(0, kRockPictures)]);
    UpdateMineUIInfo();
    PlayTransformPopAniamtion(_tfMine->Require("Image (Context)"));
}

// The highest level that may be viewed, counted from 0. Without a guild it is the last row of the
// level reward table, so 20 rows give 19; the cast comes before the subtraction so that an empty
// table gives -1 instead of wrapping.
int32_t guiGuildLobby::GetMineMaxLevel() const {
    if (const _stGuildInfo* guild = Kernel()->GetGuildInfo()) return guild->ucMineLevel;
    return static_cast<int32_t>(Tables()->GetGuildConfig()->vecMineLevelRewardDroptable.size()) - 1;
}

// Levels below the guild's own are finished, so all their blocks count as broken; on the guild's
// level the mask decides; above it nothing is broken. With the guild on level 3, every block of
// level 2 is broken and none of level 4. The guild is dereferenced unchecked, so callers must test
// for it first.
bool guiGuildLobby::IsMineBlockBroken(uint32_t block) const {
    const _stGuildInfo& guild = *Kernel()->GetGuildInfo();
    return _idxMineLevel < guild.ucMineLevel ||
           (_idxMineLevel == guild.ucMineLevel && (guild.uMineLevelMask & GobalFun::GetBitsMask(block)));
}

// Redraws the log, the level buttons, the blocks and the tool count from the kernel's data and
// _idxMineLevel. The early return also upholds the precondition of IsMineBlockBroken.
void guiGuildLobby::UpdateMineUIInfo() {
    if (!LocalPlayer() || !Kernel()->GetGuildInfo()) return;
    const std::vector<Find> finds = FindsInLog();
    for (size_t i = 0; i < kLogLines; ++i) {
        // Lines are hidden as well as shown, or old text would remain when the log gets shorter.
        SetShown(_arrMineLog[i], i < finds.size());
        if (i < finds.size()) SetText(_arrMineLog[i], "Text", Describe(finds[i]));
    }
    // Levels count from 0 in the data and from 1 on the screen.
    FormatFill(_txtMineLevel, _idxMineLevel + 1);
    uiButtonDisable::Of(_btnMinePre)->SetDisable(_idxMineLevel == 0);
    uiButtonDisable::Of(_btnMineNext)->SetDisable(_idxMineLevel >= GetMineMaxLevel());
    for (uint32_t block = 0; block < _GUILD_MINE_LEVEL_BLOCK_MAX_; ++block) {
        SetShown(_arrMineBlock[block], !IsMineBlockBroken(block));
        // Packs the place the way the log does, level above and block below: level 2, block 5 is 2
        // * 65536 + 5 = 131077. The shift binds tighter than the bitwise or, so no brackets are
        // needed.
        const uint32_t place = static_cast<uint32_t>(_idxMineLevel) << 16 | block;
        // If several entries name the same place, the first in the log is taken.
        const auto find = std::ranges::find_if(finds, [place](const Find& each) { return each.place == place; });
        const bool found = find != finds.end() && find->item;
        SetShown(_arrMineBlockItem[block], found);
        if (found) ShowItemSlot(_arrMineBlockItem[block], find->item);
    }
    _txtMineToolAmount->SetText(ToText(MineTools(*LocalPlayer())));
}

// Only the sign of the offset counts; each call moves by one level at most. At either end the
// level stays put, in keeping with the disabled buttons.
void guiGuildLobby::OnClickeMineLevel(int32_t offset) {
    if (offset < 0 && _idxMineLevel > 0) --_idxMineLevel;
    if (offset > 0 && _idxMineLevel < GetMineMaxLevel()) ++_idxMineLevel;
    UpdateMineUIInfo();
}

// Ignores blocks that are already broken and sends a player without tools to the help window for
// one. The block is not marked as broken here; its state is read from the guild's data at the next
// redraw.
void guiGuildLobby::OnClickMineBlock(uint32_t block) {
    if (!LocalPlayer() || !Kernel()->GetGuildInfo() || IsMineBlockBroken(block)) return;
    if (MineTools(*LocalPlayer()) == 0)
        return Gui()->ShowWnd(eUIHelpGotoType, eUIGuildLobbyType,
                              static_cast<int32_t>(Tables()->GetGuildConfig()->idMineTool), 1);
    Audio()->Play(AudioEffect, "breakthing2");
    // Sends the viewed level along with the block, since the block number alone repeats on each
    // level.
    Net()->Request_Action(actionGuildMining, static_cast<uint32_t>(_idxMineLevel), block);
}

void guiGuildLobby::OnClickCloseMineLayer() {
    SetShown(_tfMine, false);
}

void guiGuildLobby::OnClickMineRule() {
    ShowTextDialog(eGTGuildMineRule);
}

void guiGuildLobby::OnClickMineReward() {
    // The common window must be opened before it is fetched and given the drop table to preview.
    Gui()->ShowWnd(eUICommonType);
    Gui()->GetCommonWnd()->ShowGiftBoxInfo(Tables()->GetGuildConfig()->idMineDroptablePreview);
}

void guiGuildLobby::OnClickMineLevelReward() {
    Gui()->ShowWnd(eUIRewardPreviewType, kPreviewMineLevels);
}

}  // namespace tarnvale
