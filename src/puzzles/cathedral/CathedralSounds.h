#pragma once

/// The sounds of the cathedral's set pieces, from content/scenes/cathedral/sounds.yaml.
namespace confetti::Sound {

inline constexpr int BoxOpens = 20003;
inline constexpr int PaintingSlides = 20004;
inline constexpr int DoorSwings = 20007;
inline constexpr int StatuePlays = 20008;
inline constexpr int PaneRings = 20009;
inline constexpr int WindowOpens = 20010;
inline constexpr int DoorUnlocks = 20011;
inline constexpr int HatchSwings = 20012;
inline constexpr int CageOpens = 20013;

}
