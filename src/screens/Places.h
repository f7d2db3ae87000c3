#pragma once

namespace confetti {

/// The scenes, by their ids in the tamuScene table.
namespace SceneId {
inline constexpr int Cathedral = 11;
inline constexpr int Lawn = 12;
inline constexpr int ReadyRoom = 13;
inline constexpr int Hotel = 14;
inline constexpr int MakeupRoom = 15;
inline constexpr int Seashore = 16;
inline constexpr int HiddenRoom = 17;
}

/// For the tune of the title and of each scene.
inline constexpr float MusicVolume = 0.7f;

}
