#pragma once

#include "ui/framework/ModelStage.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class RecyclingList;
class uiRaceMenu;
struct MolinData;

/// Every kind of hero, owned or not.
class guiHeroBook : public uiGameWnd {
public:
    void OnCreate() override;
    void OnUpdate() override;
    /// `kind` is the hero to open on, and `reopen` a window to show again on closing; either may be 0.
    void Show(int32_t kind, int32_t reopen, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    void OnSelectRaceMenu(_eRaceType race) override;

    IMolin* GetHeroFilter(int32_t n) const;
    int32_t GetCurrentSelectIndex() const { return _idxSelect; }
    void OnClickHerolot(uint32_t kind);
    void OnClickPre() { MoveTo(_idxSelect - 1); }
    void OnClickNext() { MoveTo(_idxSelect + 1); }
    void OnClickRace();
    void OnClickProfession();
    void OnClickSkillSlots(size_t slot);
    /// Steps through the models that wait under the node "NewModel"; its button is never shown to players.
    void OnClickLookNewModel();

private:
    /// The length of the list for a kind that is not in it.
    int32_t PositionOf(uint32_t kind) const;
    void MoveTo(int32_t position);
    void UpdateDetails(const IMolin& hero);
    Node* NewModels() const;

    int32_t _nExtData1 = 0;
    int32_t _nExtData2 = 0;
    std::vector<std::shared_ptr<IMolin>> _listHero;
    int32_t _idxSelect = 0;
    const MolinData* _lastMolinData = nullptr;
    uint32_t _uIndexNewModel = 0;
    ModelStage _stage;
    uiRaceMenu* _uiRaceMenu = nullptr;
    RecyclingList* _list = nullptr;
    Node* _hero = nullptr;
    std::vector<Button*> _skills;
};

}  // namespace tarnvale
