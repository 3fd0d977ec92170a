// Real-money purchases: consent, verification and the grant. An order is granted once, however often it is presented.
#include "engine/base/Strings.h"
#include "engine/host/Encoding.h"
#include "sandbox/families/market/Goods.h"
#include "sandbox/kit/Accounts.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// A grant of a row that no table has ends the client's wait, and changes nothing else.
constexpr uint32_t kNoSuchRow = 0xFFFFFFFF;

Json& OrderNumbered(World& world, uint32_t idIAP) {
    return world.State(Format("purchase.{0}", idIAP));
}

// What the store or the channel calls an order or a token is not stored in the clear.
Json& NumberKnownAs(World& world, const std::string& name) {
    return world.State("purchase.known." + DeriveSecret(world, name));
}

// The client waits for this answer without a time limit, so a refusal is answered too, with row 0.
void Consent(Role& role, Request& request) {
    const MarketItemData* row = MarketOf(role).GetData(request.d1);
    if (!row || row->_uRMBCost == 0 || !IsOnSale(role, *row)) {
        role.Send(actionIAPWant);
        return role.Tell("This offer is not available.");
    }
    role.data.idLastWantIAPMarketId = row->_id;
    role.Send(actionIAPWant, {.role = row->_id});
}

// Books a paid order for a role, and answers its number. It is too late to ask whether the row is still on sale.
uint32_t RecordOrder(World& world, const Json& request) {
    const std::string orderId = request["orderid"].Text();
    const std::string product = request["productid"].Text();
    const std::string token = request["iaptoken"].Text();
    Require(!orderId.empty() && !product.empty(), "no order or no product");
    const Role& role = Found(world.FindRole(NumberOf(request["idplayer"])), "no such role");
    Require(NumberOf(request["idserver"]) == kServerId, "another server's order");

    const std::string receipt = DeriveSecret(world, product + " " + token);
    if (const uint32_t known = NumberOf(NumberKnownAs(world, "order " + orderId))) {
        Require(OrderNumbered(world, known)["receipt"].Text() == receipt, "the order was for something else");
        return known;
    }
    Require(token.empty() || NumberKnownAs(world, "token " + token).IsNull(), "the token paid for another order");

    // Rows share products. The payment is for the row consented to, unless the player has changed roles since.
    const MarketItemData* row = MarketOf(role).GetData(role.data.idLastWantIAPMarketId);
    if (!row || row->_szProductId != product) row = MarketOf(role).GetDataByProductId(product);
    Require(row != nullptr, "no such product");

    const uint32_t idIAP = world.NextId("purchase");
    OrderNumbered(world, idIAP) = Json().Set("role", role.Id()).Set("row", row->_id).Set("receipt", receipt);
    NumberKnownAs(world, "order " + orderId) = idIAP;
    if (!token.empty()) NumberKnownAs(world, "token " + token) = idIAP;
    return idIAP;
}

// Answers the role that got the goods, or null when they were granted before.
const Role* GrantOnce(World& world, uint32_t idIAP) {
    Json& order = OrderNumbered(world, idIAP);
    Require(order.IsObject(), "no such verified order");
    Role* buyer = world.EditRole(NumberOf(order["role"]));
    if (!buyer || order["granted"].IsTrue()) return nullptr;
    order.Set("granted", true);
    Deliver(*buyer, Found(MarketOf(*buyer).GetData(NumberOf(order["row"])), "the row is gone"));
    return buyer;
}

std::string Verify(World& world, const std::string& body) {
    const Json request = Json::Parse(body).value_or(Json());
    Json verdict;
    try {
        const bool tokenless = EqualsIgnoreCase(request["platform"].Text(), "IOS");
        Require(tokenless || !request["iaptoken"].Text().empty(), "no token");
        Require(request["storeId"].Text().starts_with(request["productid"].Text()), "the store sold something else");
        verdict = Json::Object{{"result", "SUCCESS"}, {"idIAP", RecordOrder(world, request)}};
    } catch (const Refusal& refusal) {
        Log::Warning("sandbox: a purchase was not confirmed: {0}", refusal.what());
        verdict = Json().Set("result", "FAIL");
    }
    return Encoding::ToBase64(verdict.Dump());
}

// What a provider of in-house payments would report.
std::string TakeProviderNotice(World& world, const std::string& body) {
    GrantOnce(world, RecordOrder(world, Json::Parse(body).value_or(Json())));
    return "SUCCESS";
}

// Data word 2 names a row too, but only the verified order says what was paid for.
void GrantPurchase(Role& role, Request& request) {
    if (GrantOnce(role.world, request.d1) == &role) return;
    role.SendReward(actionIAPGet, {.role = kNoSuchRow, .d2 = role.data.uVirtualCoin}, Reward(role.world));
}

void GrantForNothingOrTokens(Role& role, Request& request) {
    const MarketItemData& row = Found(MarketOf(role).GetData(request.d1), "no such market row");
    Require(IsOnSale(role, row), "not on sale");
    RequireOrTell(role.data.uVirtualCoin >= row._uRMBCost, "You do not have enough test tokens.");
    role.data.uVirtualCoin -= row._uRMBCost;
    Deliver(role, row);
}

}  // namespace

void RegisterPayments(Rules& rules) {
    rules.actions.Add(actionIAPWant, Consent);
    rules.actions.Add(actionIAPGet, GrantPurchase);
    rules.actions.Add(actionIAPGetForTestOrFree, GrantForNothingOrTokens);
    rules.routes.Add("/pay.php", Verify);
    rules.routes.Add("/paynotify.php", TakeProviderNotice);
}

}  // namespace tarnvale::sandbox
