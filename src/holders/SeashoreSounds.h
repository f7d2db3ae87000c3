#pragma once

/// The sounds of the seashore's set pieces, from content/scenes/seashore/sounds.yaml.
namespace confetti::Sound {

inline constexpr int HutDoor = 25002;
inline constexpr int PumpPuffs = 25003;
inline constexpr int BalloonRises = 25004;
inline constexpr int Ratchet = 25005;
inline constexpr int DanceMusic = 25006;
inline constexpr int Sizzle = 25007;

}
