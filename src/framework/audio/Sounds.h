#pragma once

#include <array>

/// Sounds that are heard in more than one scene, beside those in GameConfig. A scene's own are named next to its code.
namespace confetti::Sound {

inline constexpr int PieceFlies = 11012;
inline constexpr int PieceUsed = 11013;
inline constexpr int Unlocked = 11014;
inline constexpr std::array BalloonBursts{11015, 11016, 11017};
inline constexpr int CupFilled = 11018;
inline constexpr int StoryCloses = 11019;
inline constexpr int StoryTune = 11020;

}
