/*
 * Drifts the clouds a little each frame and starts them over once out of view.
 */
#include "game/stations/refuel/cloud_movement.h"

#include "engine/render/renderer.h"

namespace game {

void CloudMovement::Describe(Schema& schema) {
    schema.Required("clouds", clouds);
    schema.Required("Speed", Speed, EitherWay(kCount));  // still clouds, or drifting either way
}

void CloudMovement::OnFirstFrame() {
    startPosition = clouds->Position();
    Owner().Require<Renderer>().became_invisible += {this, &CloudMovement::PutBack};
}

void CloudMovement::OnUpdate() {
    // Scaled by frame time: at Speed 2, a frame of 0.02 seconds moves them 0.04 units.
    clouds->Move(Rotated({Speed * Time::Delta(), 0}, clouds->Angle()));
}

}  // namespace game
