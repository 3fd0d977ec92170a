#pragma once

#include <cstdint>

#include "core/screens/WindowTypes.h"

// What the summon window and the result display share: prices, their labels and the request.
namespace tarnvale {

class Node;
class Player;

inline constexpr uint32_t kTenSummons = 10;
inline constexpr uint32_t kSummonBackdrop = 8;

/// False, after saying so, when that many more heroes would not fit.
bool CheckHeroRoom(const Player& player, uint32_t heroes);

/// One or ten summons of a kind, and what the player has to pay for them with.
struct SummonOffer {
    SummonOffer(const Player& player, uint32_t kind, uint32_t times);

    bool IsGuild() const;
    bool HasTickets() const { return idTicket != 0 && tickets >= times; }
    bool HasMoney() const { return money >= price; }
    /// Whether this channel sells the summon for diamonds at all.
    bool IsSoldForDiamonds() const;

    /// Sends the request, or tells the player what is missing; true when it was sent. Diamonds pay only with
    /// `allowDiamonds`. The where-to-get window opens on behalf of `guideFrom`, and not at all for `eWndMax`.
    bool Order(bool allowDiamonds, eUIGameWndType guideFrom) const;
    /// Fills a "summon-button" of the theme with the tickets or with the price. Without `markShort` a price keeps
    /// the colour its label has.
    void ShowCost(const Node* button, bool inTickets, bool markShort = true) const;

    uint32_t kind;
    uint32_t times;
    uint32_t heroes;
    uint32_t idTicket = 0;
    uint32_t tickets = 0;
    uint32_t price = 0;
    uint32_t moneyType = 0;
    uint32_t money = 0;

private:
    bool Send(bool useTickets) const;
    void OfferTickets(eUIGameWndType guideFrom) const;
};

}  // namespace tarnvale
