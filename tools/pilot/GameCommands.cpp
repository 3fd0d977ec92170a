// Commands that know the game: signing in, the player's record, the windows and the sandbox.
#include <cmath>
#include <set>

#include "core/app/GameApplication.h"
#include "core/kernel/GameKernel.h"
#include "data/tables/ItemDataConfig.h"
#include "engine/base/Strings.h"
#include "model/Item.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "pilot/Commands.h"
#include "sandbox/Sandbox.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {

namespace {

constexpr std::string_view kWindowNames[] = {
#define WINDOW(type, node, Class, getter) #type,
#include "ui/framework/WindowTable.inc"
#undef WINDOW
};

/// What the two sides are not meant to agree on.
const std::set<std::string> kNotMirrored{
    // Kept by the server alone, and sent only with a sign-in.
    "uLastOnlineTime", "uGameTime", "uTeamPower", "uPvpTeamPower", "arrSpinLuckPoints",
    // The lengths of the lists sent with a sign-in; the lists themselves are compared.
    "usMolinAmount", "usBackpackItemAmount", "usAdventureBackpackItemAmount",
    // The avatar walks on between two reports.
    "xCopymapBlockPosition", "yCopymapBlockPosition"};

/// Times that each side takes from its own clock.
const std::set<std::string> kStampedByEachSide{"uChallengeTime", "uGuildJoinTime", "uLastGotIdleRewardTime"};

/// Whether two different values of a field are still as they should be.
bool IsExpectedGap(const std::string& path, const Json& believed, const Json& kept) {
    constexpr double kClockSlackSeconds = 5;
    if (kNotMirrored.contains(path.substr(0, path.find('.')))) return true;
    const double lead = believed.Real().value_or(0) - kept.Real().value_or(0);
    if (kStampedByEachSide.contains(path)) return std::abs(lead) <= kClockSlackSeconds;
    // Signing in enters the level anew, which closes the hand portal.
    if (path.starts_with("uHandPort")) return kept.Real() == 0.0;
    // No message announces a new holiday, which begins with a sign-in and no chest opened.
    if (path == "uHolidayCardFlag") {
        constexpr int64_t kHolidayBits = 0xFFFF;
        return kept.Integer() <= kHolidayBits && kept.Integer() != (believed.Integer().value_or(0) & kHolidayBits);
    }
    // The server learns the best team power only with a heartbeat.
    return path == Format("arrAchievementData.{0}", int32_t{eATTeamOfJoker}) && lead > 0;
}

/// Counts by item table id: how stacks are split is the server's affair.
Json CountItems(const ItemPackage& package) {
    std::map<uint32_t, uint32_t> counts;
    for (const auto& item : package._listItem) counts[item->GetInfo()->idData] += item->GetInfo()->usOverlay;
    Json json = Json::Object{};
    for (const auto& [id, count] : counts) json.Set(ToText(id), count);
    return json;
}

/// The records of the gear, relics and runes in both backpacks, by the instance id that requests name them with.
Json Pieces(const Player& player) {
    Json json = Json::Object{};
    for (const auto& package : player._arrBackpack) {
        for (const auto& item : package->_listItem) {
            const ItemData* row = item->GetData();
            if (row && (row->isEquipment() || row->isRelicEquipment() || row->isAdventureSpecailItem()))
                json.Set(ToText(item->GetID()), item->GetInfo()->ToJson());
        }
    }
    return json;
}

/// The record's fields by name, with the heroes in id order and the contents of the two backpacks.
Json PlayerState() {
    const Player* player = LocalPlayer();
    if (!player) return {};
    std::map<uint32_t, Json> byId;
    for (const auto& hero : player->_listMolin) byId[hero->GetId()] = hero->GetInfo()->ToJson();
    Json heroes = Json::Array{};
    for (auto& [id, hero] : byId) heroes.Append(std::move(hero));
    Json state = player->GetPlayerData()->ToJson();
    state.Set("heroCount", byId.size()).Set("heroes", std::move(heroes));
    state.Set("items", CountItems(*player->_arrBackpack[0])).Set("runItems", CountItems(*player->_arrBackpack[1]));
    state.Set("pieces", Pieces(*player));
    return state;
}

void AppendDifferences(const Json& believed, const Json& kept, const std::string& path, std::vector<std::string>& out) {
    if (believed == kept) return;
    if (believed.IsObject() && kept.IsObject()) {
        std::set<std::string> keys;
        for (const Json* side : {&believed, &kept}) {
            for (const auto& [key, value] : side->Members()) keys.insert(key);
        }
        for (const std::string& key : keys) {
            AppendDifferences(believed[key], kept[key], path.empty() ? key : path + "." + key, out);
        }
    } else if (believed.IsArray() && believed.Items().size() == kept.Items().size()) {
        for (size_t i = 0; i < kept.Items().size(); ++i) {
            AppendDifferences(believed.Items()[i], kept.Items()[i], Format("{0}.{1}", path, i), out);
        }
    } else if (!IsExpectedGap(path, believed, kept)) {
        out.push_back(Format("{0}: client {1}, server {2}", path, FirstUtf8Bytes(believed.Dump(), 60),
                             FirstUtf8Bytes(kept.Dump(), 60)));
    }
}

/// Closes the offers that the home frame pops up when it is first shown.
void DismissOffers() {
    for (eUIGameWndType type : {eUILimitPackType, eUIWeekPackType, eUISpin100Type, eUIChapterRewardType}) {
        if (Gui()->IsWndShow(type)) Gui()->GetWnd(type)->OnClickClose();
    }
}

/// Taps whichever step of the guest's road is showing, the topmost first.
Json SignIn(Pilot& pilot, const Arguments&) {
    static const std::string kSteps[] = {"Host/Panel/Button (Yes)",
                                         "Dialog(KXAccount)/Widget/Image (Tip)/Widget/Button (Ok)",
                                         "Dialog(KXAccount)/Widget/Image (Protocol)/Button (Ok)",
                                         "Dialog(KXAccount)/Widget/Image (SNSLogin)/Grid/Button (GuestLogin)",
                                         "Dialog(KXAccount)/Widget/Image (SNSLogin)/Grid (mini)/Button (GuestLogin)",
                                         "Window(Login)/GameNotice/Image(Context)/Image(Tips)/Image(BG)/Button",
                                         "Window(Login)/Login/Image(Server)/Button"};
    constexpr int kMostTaps = 8;
    const auto nextStep = [&] {
        return std::ranges::find_if(kSteps, [&](auto& path) { return pilot.FindShowing(path); });
    };
    for (int taps = 0; taps <= kMostTaps; ++taps) {
        if (!pilot.RunUntil([&] { return LocalPlayer() || nextStep() != std::end(kSteps); })) break;
        pilot.Run(0.5f);
        if (nextStep() != std::end(kSteps)) {
            const Json answer = pilot.Execute(Format("tap \"{0}\"", *nextStep()));
            if (answer.Has("error")) throw CommandFailure("{0}", answer["error"].Text());
        } else if (LocalPlayer()) {
            DismissOffers();
            return {};
        }
    }
    throw CommandFailure("the game was not entered");
}

Json State(Pilot&, const Arguments&) {
    Json windows = Json::Array{};
    for (int type = 0; type < eWndMax; ++type) {
        if (Gui()->IsWndShow(eUIGameWndType(type))) windows.Append(type);
    }
    return Json().Set("windows", std::move(windows)).Set("player", PlayerState());
}

Json Open(Pilot& pilot, const Arguments& arguments) {
    const auto named = std::ranges::find(kWindowNames, arguments[0]);
    const auto type = eUIGameWndType(ParseNumber<int>(arguments[0]).value_or(named - kWindowNames));
    if (!Gui()->GetWnd(type)) throw CommandFailure("there is no window {0}", arguments[0]);
    const auto word = [&](size_t i) { return i < arguments.size() ? FloatToInt(NumberArgument(arguments[i])) : 0; };
    Gui()->ShowWnd(type, word(1), word(2), word(3));
    pilot.Run(0.5f);
    return {};
}

/// "arrMoney.5", "heroes.0.usLevel" or "items.60". An item that the player lacks counts 0.
Json Field(const Json& state, const std::string& path) {
    const Json* at = &state;
    for (const std::string& key : Split(path, '.')) {
        const size_t index = ParseNumber<size_t>(key).value_or(SIZE_MAX);
        if (at->IsObject() && index != SIZE_MAX && !at->Has(key)) return 0;
        at = index < at->Items().size() ? &at->Items()[index] : &(*at)[key];
    }
    if (at->IsNull()) throw CommandFailure("the player has no \"{0}\"", path);
    return *at;
}

Json Get(Pilot&, const Arguments& arguments) {
    return Json().Set("value", Field(PlayerState(), arguments[0]));
}

Json Mark(Pilot& pilot, const Arguments&) {
    pilot.marked = PlayerState();
    return {};
}

Json Check(Pilot& pilot, const Arguments& arguments) {
    const auto& [path, relation, operand] = std::tie(arguments[0], arguments[1], arguments[2]);
    Json wanted = operand;
    if (operand.starts_with("was")) wanted = Field(pilot.marked, path);
    if (operand.starts_with("was") && operand.size() > 3) {
        wanted = wanted.Real().value_or(0) + NumberArgument(operand.substr(operand[3] == '+' ? 4 : 3));
    }
    const Json value = Field(PlayerState(), path);
    const std::partial_ordering order =
        value.IsNumber() && wanted.Real() ? *value.Real() <=> *wanted.Real() : value.Text() <=> wanted.Text();
    const std::map<std::string, bool> holds{{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                            {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    if (!holds.contains(relation)) throw CommandFailure("\"{0}\" is no comparison", relation);
    if (!holds.at(relation))
        throw CommandFailure("{0} is {1}, not {2} {3}", path, value.Text(), relation, wanted.Text());
    return Json().Set("value", value);
}

Json Mirror(Pilot& pilot, const Arguments&) {
    pilot.Run(1);
    if (!LocalPlayer()) throw CommandFailure("the game has not been entered");
    // The server counts the time online as it answers a heartbeat, so let an answer on its way arrive first.
    pilot.RunUntil([] { return !Kernel()->IsFeelAwaited(); }, Pilot::kShortWait);
    // Some replies leave the power figures for later, while a sign-in always works them out.
    LocalPlayer()->CalaculateTeamAttr();
    const Json believed = PlayerState();
    const auto old = LocalPlayer()->weak_from_this();
    pilot.Server().DropConnections();
    if (!pilot.RunUntil([&] { return LocalPlayer() && LocalPlayer() != old.lock().get(); }))
        throw CommandFailure("the client did not sign in again");
    std::vector<std::string> differences;
    AppendDifferences(believed, PlayerState(), "", differences);
    pilot.Run(0.5f);
    if (!differences.empty()) throw CommandFailure("{0}", Join(differences, "; "));
    return {};
}

Json SkipClock(Pilot& pilot, const Arguments& arguments) {
    pilot.Server();
    pilot.SkipTime(NumberArgument(arguments[0]));
    pilot.Run(1);
    return {};
}

Json Restart(Pilot& pilot, const Arguments&) {
    pilot.RestartClient();
    return {};
}

Json ControlSandbox(Pilot& pilot, const Arguments& arguments) {
    if (arguments[0] == "stop")
        pilot.Server().Stop();
    else if (arguments[0] == "start")
        pilot.Server().Start();
    else if (arguments[0] == "drop")
        pilot.Server().DropConnections();
    else
        throw CommandFailure("the sandbox can stop, start or drop");
    pilot.Step();
    return {};
}

Json Reveal(Pilot& pilot, const Arguments& arguments) {
    pilot.Interface()->Require(arguments[0])->SetActive(true);
    return {};
}

constexpr Command kCommands[] = {{"signin", 0, 0, SignIn},   {"state", 0, 0, State},
                                 {"open", 1, 4, Open},       {"get", 1, 1, Get},
                                 {"mark", 0, 0, Mark},       {"check", 3, 3, Check},
                                 {"mirror", 0, 0, Mirror},   {"clock", 1, 1, SkipClock},
                                 {"restart", 0, 0, Restart}, {"sandbox", 1, 1, ControlSandbox},
                                 {"reveal", 1, 1, Reveal}};

}  // namespace

std::span<const Command> GameCommands() {
    return kCommands;
}

}  // namespace tarnvale
