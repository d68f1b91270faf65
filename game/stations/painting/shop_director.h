#pragma once

#include "game/core/panels/sliding_panels.h"
#include "game/core/station_bases.h"
#include "game/stations/painting/shop_car.h"
#include "game/stations/painting/spray_controller.h"

namespace game {

// What the directors of the paint shop and the body shop share: the door, the choice of a colour and
// the spraying. A visit serves one car.
class ShopDirector : public StationDirector, public MaskCamera::Station {
public:
    void Init() override;
    void CarMoveAway() override;
    void ControllerHandler(SpriteTouchHandler& obj) override;  // throws

    virtual void StartPainting();  // offers the colours
    void ColorChoose(const std::string& color);
    void ShowMask();
    void SetMaskInSpray(MaskCamera& mask);
    virtual void PaintingFinish() = 0;

    // These two ask the broken body on the car's skeleton.
    bool ChekDetail(const std::string& id);
    void SetPartOfDetail(const std::string& id);
    void HideBin();
    Object& Bin() const { return *m_Bin; }

    bool GameType() const override { return m_TypeOfGame; }
    Event<>& Spraying() const override { return sprayController->Spraying; }
    Painting::SprayController& GetSpray() const { return *sprayController; }
    const ShopCar& Car() const { return *c; }

    void Describe(Schema& schema) override;

protected:
    static constexpr float kBinSeconds = 1;

    // In place of the base's, whose Init on CarLeft would call a second car.
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    virtual void CallCar() = 0;
    virtual void TakeColor(CarColor color) = 0;
    void AcceptColor(CarColor color);  // puts the colours away and fills the can
    void Celebrate();

    Handle<ShopCar> c;
    Handle<Painting::SprayController> sprayController;
    Handle<Object> m_Bin, m_BinStartPosition;
    bool m_TypeOfGame = false;

private:
    void SlideDoor(const Object& point, Action on_arrival);

    Handle<PanelController> panel;
    Handle<Object> door, pointOpenDoor, pointCloseDoor;
    Handle<Skeleton> mechanic;
    Handle<ParticleEmitter> stars;
    bool choosing_ = false;  // the panel is in and has not begun to leave
};

}  // namespace game
