// The album of holiday stamps, and the chests of the holiday that is being kept.
#include <algorithm>

#include "data/tables/HolidayCardDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "platform/ChannelInterface.h"
#include "ui/events/ActivityRules.h"
#include "ui/events/guiRirActivity.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/shop/Purchases.h"

namespace tarnvale {
namespace {

using namespace activity;

constexpr uint32_t _UI_HOLIDAY_STAMP_PAGE_MAX_ = 6;
constexpr uint32_t _UI_HOLIDAY_STAMP_PAGE_CELL_MAX_ = 8;
constexpr std::string_view kDetailPicture = "Image (info)/Image (mask)/Image";

Node* StampSlot(const Node* album, uint32_t page, uint32_t slot) {
    return album->Require(Format("page ({0})/Image ({1})", page, slot));
}

Node* ChestGroup(const Node* detail, uint32_t chest) {
    return detail->Require(Format("Image (info)/Image (chests)/Image ({0})", chest));
}

bool IsActive(uint32_t type) {
    return type == LocalPlayer()->HolidayStampGetCurrentActiveType();
}

bool IsRevealed(const HolidayCardData& holiday) {
    return LocalPlayer()->HolidayStampHasCollect(holiday.uType) || IsActive(holiday.uType);
}

const MarketItemData* PackOf(const HolidayCardData& holiday) {
    return Tables()->GetMarketConfig()->GetData(holiday.idHolidayPack);
}

void DrawStamp(const Node* slot, const HolidayCardData& holiday) {
    Node* stamp = slot->Require("Image (stamp)");
    SetShown(stamp, IsRevealed(holiday));
    SetShown(slot, "Image (lock)", !IsRevealed(holiday));
    const bool taken = LocalPlayer()->HolidayStampCurrentChestGot(holiday.uType, kFreeChest);
    SetText(stamp, kLabel, holiday._gtTitle.GetText());
    SetShown(stamp, "new", !taken);
    SetShown(stamp, "Image (got)", taken);
}

}  // namespace

void guiRirActivity::BindHoliday() {
    for (const HolidayCardData& holiday : Tables()->GetHolidayConfig()->_listData) {
        const bool fits = _listHolidayStampType.size() < _UI_HOLIDAY_STAMP_PAGE_MAX_ * _UI_HOLIDAY_STAMP_PAGE_CELL_MAX_;
        if (fits && (holiday.uCNFlag == 0 || Channel()->IsCN())) _listHolidayStampType.push_back(&holiday);
    }

    const Node* album = Page(kHolidayTab, kStamps);
    for (uint32_t page = 0; page < _UI_HOLIDAY_STAMP_PAGE_MAX_; ++page) {
        for (uint32_t slot = 0; slot < _UI_HOLIDAY_STAMP_PAGE_CELL_MAX_; ++slot)
            OnTap(StampSlot(album, page, slot), "Image (stamp)",
                  [this, page, slot] { Holiday_Stamp_OnClickStamp(page, slot); });
    }
    OnTap(album, "Button (pre)", [this] { Holiday_Stamp_OnClickPageChange(-1); });
    OnTap(album, "Button (next)", [this] { Holiday_Stamp_OnClickPageChange(1); });

    _holidayDetail = Require("Image(Context)/Image (holidaydetail)");
    OnTap(_holidayDetail, "Button (close)", [this] { Holiday_Stamp_OnClickCloseHolidayDetail(); });
    for (uint32_t chest = 0; chest < kHolidayChests; ++chest) {
        const Node* group = ChestGroup(_holidayDetail, chest);
        OnTap(group, "Button (chest)", [this, chest] { Holiday_Stamp_OnClickHDLChest(chest); });
        OnTap(group, "Button (get)", [this, chest] { Holiday_Stamp_OnClickHDLChestGet(chest); });
    }
}

int32_t guiRirActivity::Holiday_Stamp_GetMaxPage() const {
    return static_cast<int32_t>((_listHolidayStampType.size() + _UI_HOLIDAY_STAMP_PAGE_CELL_MAX_ - 1) /
                                _UI_HOLIDAY_STAMP_PAGE_CELL_MAX_);
}

void guiRirActivity::Holiday_Stamp_UpdateUIInfo() {
    const Node* album = Page(kHolidayTab, kStamps);
    const auto shownPage = static_cast<uint32_t>(_idxHolidayStampPage);
    for (uint32_t page = 0; page < _UI_HOLIDAY_STAMP_PAGE_MAX_; ++page)
        SetShown(album, Format("page ({0})", page), page == shownPage);
    for (uint32_t i = 0; i < _UI_HOLIDAY_STAMP_PAGE_CELL_MAX_; ++i) {
        Node* slot = StampSlot(album, shownPage, i);
        const size_t index = shownPage * _UI_HOLIDAY_STAMP_PAGE_CELL_MAX_ + i;
        SetShown(slot, index < _listHolidayStampType.size());
        if (index < _listHolidayStampType.size()) DrawStamp(slot, *_listHolidayStampType[index]);
    }
    SetText(album, "TextMeshPro Text (page)", Format("{0}/{1}", shownPage + 1, Holiday_Stamp_GetMaxPage()));
    SetText(album, "Button (collect)/TextMeshPro Text",
            Format("{0}/{1}", LocalPlayer()->HolidayStampCollectAmount(), _listHolidayStampType.size()));
    DrawStampPageBadges();
    if (_holidayDetail->IsActiveSelf())
        Holiday_Stamp_ShowHolidayDetail(_uHolidayDetailType,
                                        _holidayDetail->Require<Image>(kDetailPicture)->GetSprite());
}

/// Points the way to the page on which a free chest waits.
void guiRirActivity::DrawStampPageBadges() {
    const auto active = std::ranges::find_if(_listHolidayStampType, IsActive, &HolidayCardData::uType);
    const bool waiting = active != _listHolidayStampType.end() && IsFreeHolidayChestWaiting();
    const auto page = static_cast<int32_t>((active - _listHolidayStampType.begin()) / _UI_HOLIDAY_STAMP_PAGE_CELL_MAX_);
    SetShown(Page(kHolidayTab, kStamps), "Button (pre)/new", waiting && page < _idxHolidayStampPage);
    SetShown(Page(kHolidayTab, kStamps), "Button (next)/new", waiting && page > _idxHolidayStampPage);
}

void guiRirActivity::Holiday_Stamp_OnClickPageChange(int32_t val) {
    const int32_t pages = std::max(Holiday_Stamp_GetMaxPage(), 1);
    _idxHolidayStampPage = (_idxHolidayStampPage + val + pages) % pages;
    UpdateUIInfo();
}

void guiRirActivity::Holiday_Stamp_OnClickStamp(uint32_t page, uint32_t slot) {
    const size_t index = page * _UI_HOLIDAY_STAMP_PAGE_CELL_MAX_ + slot;
    if (index >= _listHolidayStampType.size() || !IsRevealed(*_listHolidayStampType[index])) return;
    const Image* stamp = StampSlot(Page(kHolidayTab, kStamps), page, slot)->Require<Image>("Image (stamp)");
    Holiday_Stamp_ShowHolidayDetail(_listHolidayStampType[index]->uType, stamp->GetSprite());
}

void guiRirActivity::Holiday_Stamp_ShowHolidayDetail(uint32_t type, const Sprite* picture) {
    _uHolidayDetailType = type;
    const HolidayCardData* holiday = Tables()->GetHolidayConfig()->GetData(type);
    if (!holiday) return;
    Node* info = _holidayDetail->Require("Image (info)");
    if (!_holidayDetail->IsActiveSelf()) {
        SetShown(_holidayDetail, true);
        PlayTransformPopAniamtion(info);
    }
    SetText(info, "TextMeshPro Text (title)", holiday->_gtTitle.GetText());
    SetText(info, "TextMeshPro Text (subtitle)", holiday->_gtSubTitle.GetText());
    SetText(info, "TextMeshPro Text (desc)", holiday->_gtDesc.GetText());
    SetSprite(_holidayDetail, kDetailPicture, picture);
    SetShown(info, "Image (chests)", IsActive(type));
    if (IsActive(type)) DrawHolidayChests(*holiday);
}

void guiRirActivity::DrawHolidayChests(const HolidayCardData& holiday) {
    Node* video = ChestGroup(_holidayDetail, kVideoChest);
    SetShown(video, Channel()->IsRewardVideoReady(true));
    SetShown(video, "Button (get)/Image (free)", LocalPlayer()->IsRewardVideoSkip());

    const MarketItemData* pack = PackOf(holiday);
    if (!HasPurchaseManager() || !pack) return;
    SetText(ChestGroup(_holidayDetail, kPurchaseChest), "Button (get)/TextMeshPro Text", PriceText(*pack));
    for (uint32_t chest = 0; chest < kHolidayChests; ++chest) {
        const Node* group = ChestGroup(_holidayDetail, chest);
        const bool taken = LocalPlayer()->HolidayStampCurrentChestGot(holiday.uType, chest);
        SetShown(group, "Image (got)", taken);
        uiButtonDisable::Of(group->Require<Button>("Button (get)"))->SetDisable(taken, !taken, true);
        SetShown(group, "Button (get)/new", chest == kFreeChest && !taken);
    }
}

void guiRirActivity::Holiday_Stamp_OnClickCloseHolidayDetail() {
    SetShown(_holidayDetail, false);
    LocalPlayer()->SetHolidayStampShared(false);
}

void guiRirActivity::Holiday_Stamp_OnClickHDLChest(uint32_t chest) {
    const HolidayCardData* holiday = Tables()->GetHolidayConfig()->GetData(_uHolidayDetailType);
    if (!holiday) return;
    if (chest != kPurchaseChest) return OpenGiftBoxInfo(holiday->arrHolidayRewardSlot[chest]);
    if (const MarketItemData* pack = PackOf(*holiday)) OpenGiftBoxInfo(pack->_idDropTable);
}

void guiRirActivity::Holiday_Stamp_OnClickHDLChestGet(uint32_t chest) {
    Player& player = *LocalPlayer();
    const HolidayCardData* holiday = Tables()->GetHolidayConfig()->GetData(_uHolidayDetailType);
    if (!holiday || player.HolidayStampCurrentChestGot(_uHolidayDetailType, chest)) return;
    if (chest == kPurchaseChest) return BuyProduct(PackOf(*holiday));
    if (chest == kShareChest) {
        player.SetHolidayStampShared(true);
        return Other_ForUs_OnClickForusScanShared();
    }
    Net()->Request_Action(actionHolidayCard, chest);
    if (chest == kVideoChest && !player.IsRewardVideoSkip()) Channel()->ShowRewardVideo(true);
}

void guiRirActivity::Holiday_stamp_OnSharedCallback() {
    Net()->Request_Action(actionHolidayCard, kShareChest);
}

}  // namespace tarnvale
