/*
 * Runs the hero summoning window, with tabs for normal, race, guild and wish summons, a reward
 * track that counts summons, and panels for the track and the race of the day. The selected tab
 * determines the summon type through GetCurrentSpinType, and SummonOffer turns that type and a
 * number of summons into costs, badges and the order itself. UpdateUIInfo redraws from the
 * player's record, and also refreshes the reward panel while that is open. Choices for a wish slot
 * and a track step are remembered in members between the press or draw that sets them and the call
 * that sends them. Countdowns are renewed separately at intervals.
 */
#include "ui/shop/guiSpin.h"

#include <algorithm>

#include "core/screens/Screens.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "ui/framework/ServerDay.h"
#include "ui/framework/Tabs.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/heroes/guiHeroSelect.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/SummonTrack.h"
#include "ui/shop/Summoning.h"

namespace tarnvale {
namespace {

const WindowClass<guiSpin> kWindow("layouts/shop/Spin");

// The values follow the tab buttons and are added to kBadgeNormal to find a tab's badge: kTabGuild
// is 2, and 2 + 2 gives kBadgeGuild. The wish tab has no badge of its own.
enum Tab : int32_t { kTabNormal, kTabRace, kTabGuild, kTabWish };
/// The last three belong to the tabs, in their order.
enum Badge : uint32_t { kBadgeTrack, kBadgeRaceStone, kBadgeNormal, kBadgeRace, kBadgeGuild, kBadgeCount };

constexpr size_t kWishSlots = 10;
constexpr uint32_t kWishStep = 4;
// Races are numbered from 1 and their buttons from 0, so race 3 belongs to button 2.
constexpr size_t kRacesOfTheDay = 3;
// The number of summons behind each option button, by button index. OnCreate binds the same
// numbers.
constexpr std::array<uint32_t, 2> kButtonTimes{1, kTenSummons};

SummonTrack TrackOf(const Player& player) {
    const _stPlayerData& data = *player.GetPlayerData();
    return {MarketTable().listSpinTimeReward, data.uSpinTotalTimesForReward, data.uSpinTotalTimesRewardGetStep};
}

// An unknown item clears the icon, but the amount is still written.
void ShowCounter(const Node* counter, uint32_t idItem, uint32_t amount) {
    const ItemData* item = ItemRow(idItem);
    SetSprite(counter, "Image", item ? item->GetIcon() : nullptr);
    SetText(counter, kLabel, GobalFun::FormatKFlag(amount));
}

/// The heroes of the wish pool that could take a wished hero's place.
std::vector<uint32_t> WishCandidates(const _stPlayerData& data, uint32_t idWished) {
    const MolinData* wished = Tables()->GetMolinConfig()->GetData(idWished);
    const _stMarketSpinPool* pool = MarketTable().GetPool(MarketTable().idWishHeroPoolId);
    std::vector<uint32_t> candidates;
    if (!wished || !pool) return candidates;
    for (const _stMarketSpinData& entry : pool->listData) {
        const MolinData* hero = Tables()->GetMolinConfig()->GetData(entry.idMix);
        // A candidate must share the wished hero's race and not be in a wish slot yet. That also
        // leaves out the hero being replaced. Pool entries that name no hero are skipped.
        if (hero && hero->uRace == wished->uRace && std::ranges::count(data.arrSpinWishHero, hero->id) == 0) {
            candidates.push_back(hero->id);
        }
    }
    return candidates;
}

}  // namespace

void guiSpin::OnCreate() {
    _context = Require("Image(Context)");
    _normal = _context->Require("Image (Info)/Image (normal)");
    _theme = _context->Require("Image (Info)/Image (theme)");
    _option = _context->Require("Image (Info)/Image (option)");
    _trackBar = _context->Require("Image (Exp)");
    _rewardPanel = _context->Require("Image(Reward)");
    _racePanel = _context->Require("Image (ChangeRace)");
    _tabs = RequireAll<Button>(_context, "Image (Menu)/Button ({0})", _UI_MENU_TAB_MAX_);
    _wishSlots = RequireAll<Button>(_normal, "Grid/Slot ({0})", kWishSlots);
    _raceButtons = RequireAll<Button>(_racePanel, "Image(Info)/Races/Button ({0})", kRacesOfTheDay);
    InitRichInfo();

    const auto bind = [this](const Node* parent, std::string_view path, std::function<void()> action) {
        ResetButton(parent->Require<Button>(path), std::move(action));
    };
    CloseOnClick("Image(Context)/Button(Back)");
    bind(_context, "Button (Rate)", [this] { OnClickRate(); });
    bind(_context, "Button (RaceStone)", [this] { OnClickRaceCardSummon(); });
    bind(_option, "Button(0)", [this] { OnClickSpin(1); });
    bind(_option, "Button(1)", [this] { OnClickSpin(kTenSummons); });
    bind(_theme, "Button (Change)", [this] { OnClickRaceReflash(); });
    bind(_trackBar, "Image (RewardBG)", [this] { OnClickSpinTimeReward(); });
    bind(_rewardPanel, "", [this] { OnClickCloseSpinReward(); });
    bind(_rewardPanel, "Image(Context)/Button(Close)", [this] { OnClickCloseSpinReward(); });
    bind(_rewardPanel, "Image(Context)/Button (Get)", [this] { OnClickSpinRewardGet(); });
    bind(_racePanel, "", [this] { OnClickCloseChangeRace(); });
    for (int32_t i = 0; i < std::ssize(_tabs); ++i) ResetButton(_tabs[i], [this, i] { OnClickMenuTab(i); });
    for (int32_t i = 0; i < std::ssize(_raceButtons); ++i) {
        ResetButton(_raceButtons[i], [this, i] { OnClickChangeRace(i); });
    }
    for (int32_t i = 0; i < std::ssize(_wishSlots); ++i) {
        // Both buttons of a wish slot start the same choice.
        for (const char* path : {"", "Button (Reset)"}) {
            bind(_wishSlots[i]->GetNode(), path, [this, i] { OnClickWishHeroSlot(i); });
        }
    }
}

void guiSpin::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    // Read before the base class shows the window, because afterwards it would be true in any
    // case. It keeps the player's tab when Show is called on an open window.
    const bool wasShowing = IsShowing();
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_008");
    Gui()->Set3DUIParams(true, kSummonBackdrop, true);
    // A first argument of 0 means no preference, so the window then opens on a tab that can be
    // paid for. Other values are taken as the tab index.
    if (!wasShowing) OnClickMenuTab(nData1 != 0 ? nData1 : FirstAffordableTab());
}

// Undoes the 3D backdrop set by Show and brings back the navigation frame.
void guiSpin::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    Gui()->Set3DUIParams(false, 0, true);
    Gui()->ShowWnd(eUINavFrame);
}

// Tests the tabs in their order and takes the first with its badge on. With none, the normal tab
// opens.
int32_t guiSpin::FirstAffordableTab() {
    for (const Tab tab : {kTabNormal, kTabRace, kTabGuild}) {
        if (IsRedPointLogic(kBadgeNormal + static_cast<uint32_t>(tab))) return tab;
    }
    return kTabNormal;
}

_eMarketSpinType guiSpin::GetCurrentSpinType() const {
    const Player* player = LocalPlayer();
    if (_idxMenuTab == kTabRace && player) {
        // The stored race counts from 1 and the summon types from eMarketSpinTypeRace0, hence the
        // minus one: race 1 gives Race0 and race 3 gives Race0 + 2. Without a player the race tab
        // falls through to the normal type.
        return static_cast<_eMarketSpinType>(eMarketSpinTypeRace0 + player->GetPlayerData()->ucSpinCurrentRace - 1);
    }
    if (_idxMenuTab == kTabGuild) return eMarketSpinTypeGuild;
    return _idxMenuTab == kTabWish ? eMarketSpinTypeWish : eMarketSpinTypeNormal;
}

void guiSpin::OnUpdate() {
    // Limits the work to one frame in kCountDownFrames, since this is called on updates and the
    // texts needn't change that often.
    if (!EveryNthFrame(kCountDownFrames)) return;
    UpdateRichInfo();
    UpdateCountdowns();
}

void guiSpin::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    ShowSelectedTab(_tabs, _idxMenuTab);
    UpdateRichInfo();
    UpdateTickets();
    UpdateCosts(*player);
    UpdateTrack(TrackOf(*player));

    // One panel belongs to each of the first three tabs. On the wish tab these conditions hide all
    // three.
    SetShown(_normal, _idxMenuTab == kTabNormal);
    SetShown(_theme, _idxMenuTab == kTabRace);
    SetShown(_context, "Image (Info)/Image (guild)", _idxMenuTab == kTabGuild);
    if (_idxMenuTab == kTabNormal) UpdateWishes(*player);
    if (_idxMenuTab == kTabRace) {
        const uint32_t race = player->GetPlayerData()->ucSpinCurrentRace;
        SetSprite(_theme, "Race", guiManager::GetRaceImg(race));
        FormatFill(_theme, "Name", RaceName(race));
        UpdateCountdowns();
    }
    UpdateHelpRedPoint();
}

void guiSpin::UpdateTickets() {
    const auto showTickets = [&](std::string_view name, _eMarketSpinType kind, Tab tab) {
        // Draws one ticket counter, visible on its own tab alone. The race counter reads the
        // ticket of Race0, whichever race is current.
        Node* counter = _context->Require("Image (Top)/Grid (moneys)")->Require(name);
        SetShown(counter, _idxMenuTab == tab);
        ShowCounter(counter, MarketTable().arrSpinTicket[kind], OwnedAmount(MarketTable().arrSpinTicket[kind]));
    };
    showTickets("ticket (normal)", eMarketSpinTypeNormal, kTabNormal);
    showTickets("ticket (race)", eMarketSpinTypeRace0, kTabRace);

    const uint32_t stones = OwnedAmount(MarketTable().idSelectRaceSummonStone);
    SetText(_context, "Button (RaceStone)/Count", std::to_string(stones));
    SetShown(_context, "Button (RaceStone)/effect", stones > 0);
}

void guiSpin::UpdateCosts(const Player& player) {
    for (size_t i = 0; i < kButtonTimes.size(); ++i) {
        // An offer is built for each button, as the cost depends on the number of summons. The
        // first condition passed on holds when the kind has a ticket and the player owns at least
        // one, or when the kind isn't sold for diamonds.
        const SummonOffer offer(player, GetCurrentSpinType(), kButtonTimes[i]);
        // Short money is marked for guild coins and for kinds with a ticket; other prices keep their colour.
        offer.ShowCost(_option->Require(Format("Button({0})", i)),
                       offer.idTicket != 0 && (offer.tickets > 0 || !offer.IsSoldForDiamonds()),
                       offer.idTicket != 0 || offer.IsGuild());
    }
    const SummonOffer offer(player, GetCurrentSpinType(), 1);
    // The guild coin counter appears just for a guild summon that has no ticket. The money type
    // also serves as the item id for its icon.
    SetShown(_option, "ticket", offer.IsGuild() && offer.idTicket == 0);
    ShowCounter(_option->Require("ticket"), eMoneyGuild, player.GetMoney(eMoneyGuild));
}

void guiSpin::UpdateWishes(const Player& player) {
    const _stPlayerData& data = *player.GetPlayerData();
    for (size_t i = 0; i < _wishSlots.size(); ++i) {
        UpdateHeroSlot(_wishSlots[i], data.arrSpinWishHero[i], kWishStep, 1, false, false, false, false, 1);
    }
    // A period of 0 turns the tip off and must not reach the modulo below.
    const uint32_t period = MarketTable().uSpinWishHeroMaxTime;
    SetShown(_normal, "Tip", period != 0);
    // Counts the summons until the next full period. With a period of 50 and 120 summons made, 120
    // % 50 is 20, so 30 are shown; at exactly 100 the count starts again at 50.
    if (period != 0) FormatFill(_normal, "Tip", period - data.uSpinTotalTimesForWish % period);
}

void guiSpin::UpdateCountdowns() {
    const std::string left = OfferTimeText(SecondsLeftToday());
    if (_idxMenuTab == kTabRace) FormatFill(_theme, "Time", left);
    // The race buttons are skipped while their panel is closed. Whoever opens the panel must
    // activate it before asking for the countdown.
    if (!_racePanel->IsActiveSelf()) return;
    for (const Button* button : _raceButtons) FormatFill(button->GetNode(), "Time", left);
}

void guiSpin::UpdateTrack(const SummonTrack& track) {
    SetShown(_trackBar, track.StepCount() > 0);
    // Goals and rewards exist just for a track with steps, so an empty one ends here with its bar
    // hidden.
    if (track.StepCount() == 0) return;
    _trackBar->Require<Image>("Bar/Fill")->SetFillAmount(track.NextGoalProgress());
    FormatFill(_trackBar, "Bar/Value", track.Summons(), track.NextGoal());
    Button* best = _trackBar->Require<Button>("Slot");
    UpdateRewardSlot(track.NextReward(), {&best, 1});
    // Set after the reward is drawn, so that pressing it opens the track panel.
    ResetButton(best, [this] { OnClickSpinTimeReward(); });
    // Keeps an open panel in step with the record, so the next claimable step is picked up on the
    // redraw after a claim.
    if (_rewardPanel->IsActiveSelf()) UpdateSpinRewardUIInfo(track);
}

void guiSpin::UpdateSpinRewardUIInfo(const SummonTrack& track) {
    const Node* panel = _rewardPanel->Require("Image(Context)");
    const std::optional<size_t> claimable = track.FirstClaimable();
    // Remembers the step that OnClickSpinRewardGet will send. With nothing to claim the old value
    // stays, and the Get button is disabled.
    if (claimable) _uSpinRewardGetStep = static_cast<uint32_t>(*claimable);
    uiButtonDisable::Of(panel->Require<Button>("Button (Get)"))->SetDisable(!claimable);
    // Copies the text from the bar, so UpdateTrack must have written it first.
    FormatFill(panel, "Value", _trackBar->Require<Text>("Bar/Value")->GetText());
    // Takes the gap between the first two goals as the interval for the tip: goals of 10 and 20
    // give 10.
    FormatFill(panel, "Tip", track.Threshold(1) - track.Threshold(0));

    const std::vector<Node*> cells = RequireAll(panel, "Grid/Cell ({0})", SummonTrack::kMostSteps);
    for (size_t step = 0; step < cells.size(); ++step) {
        const Node* cell = cells[step];
        SetShown(cells[step], step < track.StepCount());
        if (step >= track.StepCount()) continue;
        Button* slot = cell->Require<Button>("Slot");
        UpdateRewardSlot(track.Reward(step), {&slot, 1});
        const bool claimed = track.IsClaimed(step);
        for (const char* picture : {"Slot", "Slot/Icon"}) {
            cell->Require<Image>(picture)->SetColor(claimed ? Color::Gray() : Color::White());
        }
        Text* count = cell->Require<Text>("Slot/Overlay");
        // The colour has to be restored as well as greyed, since the cells are reused. The count's
        // own colour comes from languageSwitch because it need not be white.
        count->SetColor(claimed ? Color::Gray() : languageSwitch::Of(count)->GetORGColor());
        FormatFill(cell, "Goal", track.Threshold(step));
        // Compares an optional with a step, which is false when nothing is claimable. When several
        // steps are ready, the first one gets the effect, the same that the Get button claims.
        SetShown(cell, "effect", claimable == step);
        SetShown(cell, "Got", claimed);
        SetShown(cell, "Lock", track.IsLocked(step));
        // A cell's bar leads to the next cell, so the last step has none and ProgressTo isn't
        // asked for a step beyond the track.
        const bool hasNext = step + 1 < track.StepCount();
        SetShown(cell, "Bar", hasNext);
        if (hasNext) cell->Require<Image>("Bar/Fill")->SetFillAmount(track.ProgressTo(step + 1));
    }
}

void guiSpin::UpdateChangeRaceUIInfo(const Player& player) {
    for (uint32_t race = 1; race <= kRacesOfTheDay; ++race) {
        const Node* button = _raceButtons[race - 1]->GetNode();
        const bool current = race == player.GetPlayerData()->ucSpinCurrentRace;
        SetSprite(button, "Race", guiManager::GetRaceImg(race));
        SetText(button, "Name", RaceName(race));
        for (const char* picture : {"", "Race"}) button->Require<Image>(picture)->SetGray(!current);
        // The current race shows the time left and keeps its colours; the others are grey and show
        // the price of a change.
        SetShown(button, "Time", current);
        SetShown(button, "Cost", !current);
        SetText(button, "Cost", MoneyLabel(eMoneyDiamond, std::to_string(MarketTable().uRaceResetCostDiamond)));
    }
    UpdateCountdowns();
}

bool guiSpin::IsRedPointLogic(uint32_t index) {
    const Player* player = LocalPlayer();
    if (!player) return false;
    switch (index) {
        case kBadgeTrack: return TrackOf(*player).FirstClaimable().has_value();
        case kBadgeRaceStone: return OwnedAmount(MarketTable().idSelectRaceSummonStone) > 0;
        case kBadgeNormal: return SummonOffer(*player, eMarketSpinTypeNormal, 1).HasTickets();
        case kBadgeRace: return SummonOffer(*player, eMarketSpinTypeRace0, 1).HasTickets();
        // The guild badge depends on guild money, while the normal and race badges depend on
        // tickets.
        case kBadgeGuild: return SummonOffer(*player, eMarketSpinTypeGuild, 1).HasMoney();
    }
    // The shared index asks the five badges in turn by calling this method again. Those calls use
    // concrete indices, so they don't repeat the loop. Other unknown indices give false.
    for (uint32_t badge = 0; index == kAnyBadge && badge < kBadgeCount; ++badge) {
        if (IsRedPointLogic(badge)) return true;
    }
    return false;
}

void guiSpin::UpdateHelpRedPoint() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    SetShown(_trackBar, "Slot/new", IsRedPointLogic(kBadgeTrack));
    SetShown(_context, "Button (RaceStone)/new", IsRedPointLogic(kBadgeRaceStone));
    for (uint32_t tab = 0; tab < _tabs.size(); ++tab) {
        // The wish tab's index lies one past the guild badge and matches no case above.
        SetShown(_tabs[tab]->GetNode(), "new", IsRedPointLogic(kBadgeNormal + tab));
    }
    for (size_t i = 0; i < kButtonTimes.size(); ++i) {
        const SummonOffer offer(*player, GetCurrentSpinType(), kButtonTimes[i]);
        // A kind with a ticket is marked when the tickets cover this button's number of summons,
        // and a kind without one when the money does. One button may be marked and the other not.
        SetShown(_option, Format("Button({0})/new", i), offer.idTicket != 0 ? offer.HasTickets() : offer.HasMoney());
    }
}

void guiSpin::OnClickMenuTab(int32_t tab) {
    _idxMenuTab = tab;
    UpdateUIInfo();
}

void guiSpin::OnClickSpin(int32_t times) {
    const Player* player = LocalPlayer();
    // Both the backpack and the hero list need room before an order is made; the hero check takes
    // the number of summons into account.
    if (!player || !RequireFreeSlots() || !CheckHeroRoom(*player, times)) return;
    const SummonOffer offer(*player, GetCurrentSpinType(), times);
    // Whoever holds some tickets is offered the rest, not the full price in diamonds.
    offer.Order(offer.tickets == 0, eUISpinType);
}

void guiSpin::OnHelpClick() {
    // The tab has to change first, because OnClickSpin derives the summon type from it.
    OnClickMenuTab(kTabNormal);
    OnClickSpin(kTenSummons);
}

void guiSpin::OnClickWishHeroSlot(int32_t slot) {
    const Player* player = LocalPlayer();
    if (!player) return;
    const _stPlayerData& data = *player->GetPlayerData();
    // An empty wish slot can't be changed here, as the candidates depend on the race of the hero
    // in it.
    if (data.arrSpinWishHero.at(slot) == 0) return;
    // SelectWishHero receives just the hero's id, so the slot is kept here until the choice comes
    // back.
    _idxWishHeroSelect = slot;
    const std::vector<uint32_t> candidates = WishCandidates(data, data.arrSpinWishHero[slot]);
    if (candidates.empty()) return;
    Gui()->ShowWnd(eUIHeroSelectType, eUISpinType);
    Gui()->GetHeroSelectWnd()->ShowSelectLibByHeroList(candidates);
}

void guiSpin::SelectWishHero(uint32_t idHero) {
    const Player* player = LocalPlayer();
    if (!player) return;
    // Written locally before the request, so the redraw below shows the new hero without waiting
    // for a reply. The record keeps 16 bits, so the id must not exceed 65535.
    player->GetPlayerData()->arrSpinWishHero[_idxWishHeroSelect] = static_cast<uint16_t>(idHero);
    Net()->Request_Action(actionMolinSpinSetWishHero, _idxWishHeroSelect, idHero);
    UpdateUIInfo();
}

void guiSpin::OnClickSpinTimeReward() {
    // The panel must be active before UpdateUIInfo, since UpdateTrack fills it just when it is.
    // The pop animation then starts on finished contents.
    SetShown(_rewardPanel, true);
    UpdateUIInfo();
    PlayTransformPopAniamtion(_rewardPanel->Require("Image(Context)"));
}

void guiSpin::OnClickCloseSpinReward() {
    SetShown(_rewardPanel, false);
}

void guiSpin::OnClickSpinRewardGet() {
    // Sends the step stored by the last draw of the panel.
    if (RequireFreeSlots()) Net()->Request_Action(actionMolinSpinGetReward, _uSpinRewardGetStep);
}

void guiSpin::OnClickRate() {
    Gui()->ShowWnd(eUICommonType, eCDTSpinRateDesc);
}

void guiSpin::OnClickRaceCardSummon() {
    Gui()->ShowWnd(eUICommonType);
    Screens().Common().ShowCommonInfo(eCDTRaceSummon);
}

void guiSpin::OnClickRaceReflash() {
    if (!LocalPlayer()) return;
    // Activated before it is filled, because UpdateCountdowns passes over a closed panel and the
    // time would stay blank or old.
    SetShown(_racePanel, true);
    PlayTransformPopAniamtion(_racePanel->Require("Image(Info)"));
    UpdateChangeRaceUIInfo(*LocalPlayer());
}

void guiSpin::OnClickCloseChangeRace() {
    SetShown(_racePanel, false);
}

void guiSpin::OnClickChangeRace(int32_t idxRace) {
    // Turns the button index into a race number: button 0 is race 1. Choosing the current race
    // does nothing and leaves the panel open.
    const int32_t race = idxRace + 1;
    if (!LocalPlayer() || race == LocalPlayer()->GetPlayerData()->ucSpinCurrentRace) return;
    // The race isn't changed here. The dialog receives the wanted race, and the choice panel
    // closes behind it.
    Gui()->ShowWnd(eUICommonType, eCDTComfirmResetSpinRace, race);
    OnClickCloseChangeRace();
}

}  // namespace tarnvale
