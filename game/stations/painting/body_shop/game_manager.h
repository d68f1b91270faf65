#pragma once

#include "game/core/panels/snap_scroll_rect.h"
#include "game/stations/painting/body_shop/car_painting.h"
#include "game/stations/painting/shop_director.h"

namespace game::RapairCar {

// The body shop: broken panels are cut off, new ones picked from a tray of cards and sprayed in the
// car's own colour. It pays nothing.
class GameManager final : public ShopDirector, public StationInstance<GameManager> {
public:
    void MakeOrder() override;
    void NextDetail() { BrokenCar().NextDetails(); }
    void StartPainting() override;
    void PaintingFinish() override;

    // The cards of the panels that are not in `_list`, of model `_type`, and four decoys.
    void CreateList(const std::vector<int>& _list, int _type);
    void ViewTopPanel();  // deals them in random order
    void ShowTopPanel(bool show);
    void HideTopPanel();
    void HintAtNextCard();  // hangs the hint on a right card, or hides it when none is left

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    void CallCar() override;
    void TakeColor(CarColor color) override;

    CarPainting& BrokenCar() const { return dynamic_cast<CarPainting&>(*c); }
    void TurnOffTutorial();
    void ColorOwnCards();

    Handle<Object> m_BinFinishPosition;
    Handle<Object> grinder;  // where the first hint starts
    Handle<Object> m_TopPanel, m_TopPanelFinishPosition, m_TopPanelStartPosition;
    Handle<PanelController> top_panel_controller;  // may be none
    std::vector<Handle<UiRect>> m_DetailsRT;       // five cards for each model
    std::vector<int> m_listOfDetailsID;
    Handle<SnapScrollRect> m_ScrollRect;
    Handle<Object> cardHint;
};

}  // namespace game::RapairCar
