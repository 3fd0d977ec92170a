#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/Tween.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Image;
struct SkillCardInfo;

/// One skill card on the battle screen, with the effects that deal and play it. It also draws the cards inside those
/// effects and the one in the description panel.
class uiSkillCard : public uiGameWnd {
public:
    /// A point of the screen, given in design units from the middle of its bottom edge.
    static Vec3 FromBottomCentre(float x, float y);

    /// Binds the parts, so that a card can be filled while it is hidden.
    void Configure(const Element& element);
    void OnUpdate() override { UpdateUIInfo(); }
    void UpdateUIInfo() override;

    /// Only a card of the running hand (`bCurrentCardPool`) shows its cool-down and what blocks it.
    void SetInfo(SkillCardInfo* card, bool bCurrentCardPool, bool bFlash);
    SkillCardInfo* GetCardInfo() const { return _cardinfo.get(); }
    void Clear() { DestoryEffect(); }
    void DestoryEffect();

    /// Flies the card in from a point of the screen.
    void ShowGetCards(const Vec3& from);
    void ShowKOSpawnEffect();
    void ShowUseEffect();
    void ShowCardFadeOut() { Flash(1, 0); }
    void ShowCardFadeIn() { Flash(0, 1); }

    void OnClickUse();
    void OnClickForSkillDesc() {}

private:
    IMolin* Caster() const;
    bool IsCasterOnField() const;
    void UpdateBlocked(const IMolin& caster);
    void Flash(float from, float to);
    void DelayShowGetCardsNow();
    void DelayShowKOSpawnEffect();
    Node* SpawnEffect(std::string_view path, const Vec3& point) const;
    Tween Land(Node* effect);

    Node* _tfCard = nullptr;
    std::vector<Node*> _arrStars;
    Image* _imgCool = nullptr;
    Image* _imgFadeInout = nullptr;
    std::shared_ptr<SkillCardInfo> _cardinfo;
    bool _bCurrentCardPool = true;
    /// The kind and step whose pictures the card shows.
    using DrawnCaster = std::pair<uint32_t, uint32_t>;
    DrawnCaster _drawnCaster{};
    Handle<Node> _uiEffect;
    Vec3 _vShowGetCardFromPosition{0};
};

}  // namespace tarnvale
