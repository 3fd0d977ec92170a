/*
 * Declares the calls by which summon results, limited packs and slot spins reach their windows.
 * The bodies are empty, so a result that arrives with no window bound is simply dropped.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/screens/Screen.h"

namespace tarnvale {

// Forward declarations are enough here, since these types appear only inside shared_ptr in
// reference parameters.
class Item;
struct _stMolinInfo;

// The result of a summon.
class SpinResultScreen : public Screen<SpinResultScreen> {
public:
    virtual void ShowResult(const std::vector<std::shared_ptr<_stMolinInfo>>& listM, uint32_t eSpinType,
                            uint32_t idWishHero) {}
    virtual void SetShowItemResult(const std::vector<std::shared_ptr<Item>>& listItem, const std::string& szTip) {}
};

// The packs on offer for a limited time.
class LimitPackScreen : public Screen<LimitPackScreen> {
public:
    // Packs are identified by idMarket alone, here and on removal.
    virtual void AddNewActivePack(uint32_t idMarket) {}
    virtual void DeleteNewActivePack(uint32_t idMarket) {}
};

// The slot machine.
class MatrixSlotGameScreen : public Screen<MatrixSlotGameScreen> {
public:
    virtual void OnSlotSpinResult(uint32_t uGameType, uint32_t idxSlot,
                                  const std::vector<std::shared_ptr<Item>>& listItem) {}
};

}  // namespace tarnvale
