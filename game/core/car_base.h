#pragma once

#include <array>

#include "game/core/car_info.h"
#include "game/core/driver.h"

namespace game {

// A station's client car. It drives in from `start`, parks and raises Order; later it drives off to
// `finish`, goes back to `start` and raises CarLeft. The points' world x is used as the car's local x,
// so its parents stay at the origin, unscaled.
//
// A subclass that overrides one GetCar or MoveAway needs `using CarBase::GetCar;` to keep the others.
class CarBase : public Component {
public:
    using Сompletion = Action;  // its first letter is Cyrillic; plain Action does as well

    // Slots of the car skeleton.
    static constexpr const char* bottom = "nuz";
    static constexpr const char* trunk = "Krulo zadne";
    static constexpr const char* hood = "Krulo verx";
    static constexpr const char* door = "Dveri";
    static constexpr const char* roof = "dax";
    static constexpr const char* brokenBottom = "polomka nuz";
    static constexpr const char* brokenHood = "Krulo verx polomka";
    static constexpr const char* brokenTrunk = "Krulo zadne verx polomka";
    static constexpr const char* brokenRoof = "dax verx polomka";
    static constexpr const char* brokenDoor = "Dveri polomka";
    static constexpr const char* window = "vikno bokove";
    static constexpr std::array WholeDetails{bottom, trunk, hood, roof, door};
    static constexpr std::array BrokenDetails{brokenBottom, brokenTrunk, brokenHood, brokenRoof, brokenDoor};

    Object& CarTransform() const { return *carTransform; }
    Skeleton& CarAnimation() const { return *carAnimation; }
    Driver& GetDriver() const { return *driver; }
    void SetDriver(Handle<Driver> value) { driver = std::move(value); }
    float Speed() const { return speed; }

    // Drives in. Unless speed-based, the drive takes `speed` seconds.
    virtual void GetCar();
    virtual void GetCar(bool setSpeedBased);
    virtual void GetCar(const std::string& ridingType, const std::string& stoppingType, bool setSpeedBased);
    virtual void MoveAway();
    virtual void MoveAway(const std::string& ridingType, Сompletion method);
    virtual void MakeOrder();  // on parking
    virtual void AssignRandomCar();

    // Shows the attachment `str_2` in the slot `str_1`.
    void SetAttachment(const std::string& str_1, const std::string& str_2);
    void SetAnimation(const std::string& animationName, bool loop);
    void ResetAnimation();
    void wheelSpeed(float value);

    // Names are those of GameSettings::GetColorDict; an unknown one changes nothing.
    void SetColor() { SetColor(color); }
    void SetColor(const std::string& colorName);
    void SetDetailColor(const std::string& slot, Color tint);
    void SetDetailColor(const std::string& slot, const std::string& colorName);

    void SadDriverInCar() { driver->SadDriverInCar(); }
    void HappyDriverInCar() { driver->HappyDriverInCar(); }
    void DriverWaving() { driver->HandWaving(); }

    void Describe(Schema& schema) override;

    std::string color;
    Event<> Order;
    Event<> CarLeft;

protected:
    // Puts the car on `start` and picks a driver.
    void OnFirstFrame() override;

    Handle<Object> carTransform;
    Handle<Skeleton> carAnimation;
    Handle<Driver> driver;
    Handle<Object> start, finish, parking;
    float speed = 6;  // units a second

private:
    void StartEngine(const std::string& ridingType);
    void Park(const std::string& stoppingType);
    void ReturnToStart(const Action& method);
};

}  // namespace game
