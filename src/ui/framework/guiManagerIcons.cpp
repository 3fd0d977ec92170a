/*
 * Turns game numbers such as a quality, a race or a star count into sprites, and amounts into
 * coloured text. Most getters test the range and hand a path pattern to `IconIf`, which formats it
 * and loads through `LoadIcon`. A number out of range therefore gives null silently, while a
 * picture missing within the range gives null and a log entry.
 */
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {

namespace {

/// The picture at a numbered path if `inRange`.
template <class... Args>
const Sprite* IconIf(bool inRange, std::string_view pattern, const Args&... args) {
    // Formatting and loading wait for `inRange`, but the caller's arguments are evaluated
    // beforehand. A getter that indexes an array for its pattern or argument must check that index
    // itself before calling.
    return inRange ? guiManager::LoadIcon(Format(pattern, args...)) : nullptr;
}

}  // namespace

const Sprite* guiManager::LoadIcon(std::string_view path) {
    const Sprite* sprite = LoadSprite(path);
    if (!sprite) Log::Error("loss pet icon texture:{0}", path);
    return sprite;
}

const Sprite* guiManager::GetItemSlotQualityBG(uint32_t quality, uint32_t variant) {
    constexpr const char* kPaths[] = {"icon/ItemSlot_Color{0}", "icon/ItemSlot_Relic_Color{0}",
                                      "icon/ItemSlot_Rune_Color{0}"};
    // `variant` is tested outside `IconIf` because `kPaths[variant]` is read before the call; an
    // index of 3 would already be past the end.
    return variant < std::size(kPaths) ? IconIf(quality <= 10, kPaths[variant], quality) : nullptr;
}

const Sprite* guiManager::GetHeroSlotQualityBG(uint32_t quality, int32_t style) {
    return IconIf(quality <= 15 && (style == 0 || style == 1),
                  style == 0 ? "icon/MolinSlot_Color{0}" : "icon/MolinSlot_Color_{0}", quality);
}

const Sprite* guiManager::GetRaceImg(uint32_t race, int32_t variant) {
    constexpr uint32_t kAnyRace = 99;
    constexpr const char* kPaths[] = {"icon/Race_0{0}", "icon/Race_E_0{0}", "icon/Race_E_0{0}_"};
    // The signed `variant` needs both bounds. Races 0 to 5 and the separate number 99 pass, so 99
    // with variant 0 loads "icon/Race_099".
    return variant >= 0 && variant < std::ssize(kPaths) ? IconIf(race <= 5 || race == kAnyRace, kPaths[variant], race)
                                                        : nullptr;
}

const Sprite* guiManager::GetProfessionImg(uint32_t profession, bool small) {
    return IconIf(profession <= 3, small ? "icon/Profession_0{0}_s" : "icon/Profession_0{0}", profession);
}

const Sprite* guiManager::GetStrengthenStars(uint32_t tier) {
    // Picture numbers start at one: tier 0 loads "icon/es_star1" and tier 3 "icon/es_star4".
    return IconIf(tier <= 3, "icon/es_star{0}", tier + 1);
}

const Sprite* guiManager::GetRoleAttrIcon(int32_t attribute) {
    // Widened to 64 bits because the sum is computed even for a rejected attribute, and adding 1
    // to the largest `int32_t` would overflow. Attribute 21 loads "icon/Attr_22".
    return IconIf(attribute >= 0 && attribute <= 21, "icon/Attr_{0}", int64_t{attribute} + 1);
}

const Sprite* guiManager::GetItemSkillCardQualityBG(uint32_t quality) {
    return IconIf(quality <= 9, "icon/ItemSlot_Skill_Color{0}_", quality);
}

const Sprite* guiManager::GetRuneItemSlotQualityBG(uint32_t quality) {
    return IconIf(quality <= 9, "icon/Rune_Color{0}", quality);
}

const Sprite* guiManager::GetSkillCardType(int32_t type) {
    return IconIf(type >= 0 && type <= 6, "icon/Img_1_32{0}", int64_t{type} - 1);
}

const Sprite* guiManager::GetGodWeaponIcon(int32_t type, bool open) {
    return IconIf(type >= 0 && type <= 8, open ? "icon/icon_godweapon_00{0}" : "icon/icon_godweapon_00{0}_", type);
}

const Sprite* guiManager::GetGodEquipmentQualityBG() {
    return LoadIcon("icon/ItemSlot_GodEquipmentBG");
}

const Sprite* guiManager::GetFaceIcon(uint32_t face) {
    // The test comes before the array access, so an out-of-range face never indexes `_arrFace`.
    return face < GameDataConfig::kFaces ? LoadIcon(Format("icon/{0}", Tables()->GetGameConfig()->_arrFace[face]))
                                         : nullptr;
}

const Sprite* guiManager::GetFaceFrame(uint32_t frame) {
    return IconIf(frame < GameDataConfig::kFaces, "icon/face_frame{0}", frame + 1);
}

const Sprite* guiManager::GetGuildIcon(uint32_t id) {
    return IconIf(id < 10, "icon/Img_1_251_{0}", id + 1);
}

const Sprite* guiManager::GetExpeditionChestSpr(uint32_t mapLevel, uint32_t index, int32_t step) {
    constexpr int32_t kLastStep = 15;
    // The comparison adds 0 or 1, so the last step borrows the next level's picture: level 2,
    // index 0 loads "icon/Img_EC_2_0" before step 15 and "icon/Img_EC_3_0" at it. The range test
    // applies to `mapLevel` before the addition, so level 3 reaches picture 4.
    return IconIf(mapLevel <= 3 && index <= 1, "icon/Img_EC_{0}_{1}", mapLevel + (step == kLastStep), index);
}

const Sprite* guiManager::GetSkillFrame(uint32_t star) {
    return IconIf(star <= 3, "icon/Img_1_30{0}", star == 0 ? 4 : star + 1);
}

const Sprite* guiManager::GetDiceIcon(uint32_t number) {
    return IconIf(number <= 6, "icon/Img_ma_dice_n{0}", number);
}

Color guiManager::GetOverlayColor(bool ok) {
    return ok ? Color::FromBytes(66, 173, 12) : Color::FromBytes(212, 44, 17);
}

std::string guiManager::GetOverlayColorString(std::string_view text, bool ok, std::string_view okColor,
                                              std::string_view notOkColor) {
    // An empty colour for the chosen case falls through to the defaults below. The placeholders
    // are numbered, so the colour is passed second yet printed first: "5" with "FF0000" becomes
    // "<color=#FF0000>5</color>".
    if (const std::string_view color = ok ? okColor : notOkColor; !color.empty())
        return Format("<color=#{1}>{0}</color>", text, color);
    return Format(ok ? "<color=#2F8706>{0}</color>" : "<color=#D42C11>{0}</color>", text);
}

std::string guiManager::GetLevelFormat(uint32_t lev) {
    return ToText(lev);
}

}  // namespace tarnvale
