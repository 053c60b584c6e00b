#pragma once

#include <glm/glm.hpp>

namespace mv8k::vehicles {

// The fixed numbers of the bike's controller, its wheels and its chain, apart from their running state. None of
// them is tuned per bike: they belong to the controller's design, and the feel of a bike is tuned in its stat
// presets (`content/vehicles/presets/`: engine power and speed, jump, lean, spin damping, grip, suspension).
// Only the last group is ours to tune; the rest are the controller's as designed, and changing one changes how
// every recorded ride would have gone. Units: m, kg, N, s; angles in degrees, angular speeds in rad/s unless
// the line says otherwise.
struct MotoPhysicsSettings {
    // Frame and carriers.
    glm::vec3 frameInertia{7, 1, 1};         // kg m²; heavy about the axle line, so the bike pitches slowly
    float frameMaxAngularVelocity = 5;       // rad/s; caps a flip at under a turn a second
    float riderMaxAngularVelocity = 15;      // rad/s
    float carrierMaxAngularVelocity = 1000;  // rad/s for the fork and swing arm: their joints, not a cap, hold them
    glm::vec3 carrierInertia{1, 1, 1};       // kg m² of the fork and swing arm, about their own origin

    // Lean: tilt 0.5 off neutral pushes the frame and the rider apart with tilt power × scale × boost (N),
    // multiplied in that order.
    float tiltForceScale = 15;
    float tiltForceBoost = 1.3f;

    // Throttle and brake on the ground.
    float throttleFirm = 0.6f;        // throttle above which the rider braces and the rear is pressed down
    float riderBraceSpeed = 10;       // m/s below which the rider braces against the bike's acceleration
    float riderBraceFactor = 1.5f;    // kg; the brace is the acceleration along the frame times this
    float rearDownForce = 30;         // N at the rear axle while both wheels touch, for grip under power
    float rearDownForceLeaning = 50;  // N more while leaning forward
    float brakeFirm = 0.5f;           // brake above which the rider braces against the deceleration
    float riderBrakeBraceFactor = 4;  // kg; that brace is the acceleration along the frame times this
    float wheelSpeedScale = 1.2f;     // deg/s of wheel target per unit of engine speed at full throttle
    float brakeForce = 400;           // N m of the axle motor's hold at full brake

    // Jump: a crouch, then the rider and the frame thrown up.
    float jumpCrouchTime = 0.1f;        // s of the crouch
    float jumpCrouchAcceleration = 60;  // m/s² down on the rider while crouching
    float jumpRiderImpulseFactor = 2;   // the rider's throw is this times the frame's, per kg
    float jumpStepDelay = 0.01f;        // s between the grunt, the rider's throw and the frame's
    float jumpLockTime = 1;             // s after the throw before the next jump

    // Wheels.
    float wheelMaxAngularVelocity = 100;  // rad/s; a wheel of 0.35 m at 35 m/s
    int wheelSolverIterations = 12;       // position iterations for the wheel's contacts and axle
    int wheelSolverVelocityIterations = 2;
    float wheelContactOffset = 0.25f;  // m; the margin in which contacts are found, not a thickness
    float freeSpinTarget = 0.01f;      // deg/s of target above which the wheel spins free for the chain
    float sprayTarget = 0.1f;          // deg/s of target above which a surface's spray plays
    float dirtPerSpeed = 7;            // dirt particles a second per m/s of contact speed, up to 1.5 times that
    float dirtSpread = 1.5f;

    // Chain.
    float chainPowerMultiplier = 10;  // N per unit of engine power, pulling the wheel's sprocket
    float chainEngineShare = 0.9f;    // of that pull pushes the engine back
    float chainTarget = 0.1f;         // deg/s of target below which the chain does not pull

    // Ours to tune: not part of the controller's design.
    float planeLockVertical = 1e-4f;  // of the nose's horizontal length, below which the bike stands on end
                                      // and its yaw and roll are left alone (the angles are undefined there)
};

// The settings every bike rides with.
inline constexpr MotoPhysicsSettings motoPhysics{};

}  // namespace mv8k::vehicles
