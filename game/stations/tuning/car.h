#pragma once

#include "engine/animation/ease.h"
#include "engine/render/particle_emitter.h"
#include "game/core/car_base.h"
#include "game/stations/tuning/behaviours.h"
#include "game/stations/tuning/painting_texture.h"

namespace game::Tuning {

// One of the two models that can be tuned. It comes from the right; to leave it only plays an animation,
// so whatever belongs to it follows a bone.
class Car final : public CarBase {
public:
    using Complete = Action;

    void Init();

    // `speed` is the duration unless `setSpeedBased`.
    void MoveCar(const Object& target, float speed, bool setSpeedBased, Ease ease, Complete complete);
    // Rolls the wheels that it came on, for a drive of `speed` seconds to the target.
    void RotateWheel(const Object& target, float speed, Ease ease, float coefficient);

    void SetNewTuningDetail(DetailType type) { Car_Behaviour->SetDetail(type); }
    void SetNewWheel(const std::string& wheelPosition, const std::string& wheelId);
    void OpenTexture() { mask->Owner().SetActive(true); }
    void ShowGlare() { glare->SetActive(true); }

    void Finalization();  // lights it up
    void MoveAway() override;
    using CarBase::MoveAway;

    const std::string& ID() const { return id; }
    Driver& CurrentDriver() const { return GetDriver(); }
    PaintingTexture& GetPaintingTexture() const { return *mask; }
    Object& Parking() const { return *parking; }
    // Where cards are dropped.
    Object& GetDetailPosition(DetailType type) const { return *dictPositionDetails.at(type); }
    Object& FrontWheel() const { return *frontWheel; }
    Object& BackWheel() const { return *backWheel; }
    Object& AerographyPosition() const { return *aerographyPosition; }

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    std::unique_ptr<IBehaviour> MakeBehaviour() const;
    void OnAnimationEnded(const TrackEntry& entry);
    Routine ShowGlows();

    static constexpr float diameter = 225;  // of a wheel, in hundredths of a unit

    std::string id;
    std::map<DetailType, Handle<Object>> dictPositionDetails;
    Handle<PaintingTexture> mask;  // the primer over the tuned body
    Handle<Object> frontWheel, backWheel, aerographyPosition;
    Wheels wheels;
    Handle<Object> startWheel_front, startWheel_back;
    std::vector<Handle<ParticleEmitter>> smokes;
    Handle<ParticleEmitter> exhaust;
    std::vector<Handle<Object>> glows;
    std::vector<Handle<Object>> trayTires;  // tyre marks
    Handle<Object> glare;
    std::vector<Handle<Object>> overlays;
    std::vector<Handle<Driver>> drivers;
    std::unique_ptr<IBehaviour> Car_Behaviour;
};

}  // namespace game::Tuning
