#pragma once

#include "engine/render/particle_emitter.h"
#include "game/stations/tyres/manometer.h"

namespace game::TireService_2 {

// Pumps or lets air out while a button of its remote is held.
class Compressor final : public Component {
public:
    void Switch(bool on, WheelState start);

    void Describe(Schema& schema) override;

    Event<> WheelNormal;  // the button was let go at the right pressure

private:
    void OnEnable() override;
    void OnFirstFrame() override { compressorSkeleton->SetAnimation(0, "Idle", true); }

    void Pumping(const std::string& button);
    void BlowAway(const std::string& button);
    void TurnOff() { manometer->Stop(); }
    void Stop(int percent);

    Handle<ControlPanel> controlPanel;
    Handle<Skeleton> compressorSkeleton;
    Handle<Manometer> manometer;
    Handle<Object> hose;               // shown while it is switched on; may be none
    Handle<ParticleEmitter> airPuffs;  // at the valve; may be none
};

}  // namespace game::TireService_2
