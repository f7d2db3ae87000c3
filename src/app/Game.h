#pragma once

namespace confetti {

/// Wires the game's parts together and loads its start-up scene. Call it once, when the engine has its devices, and
/// then run steps. The step that starts the main scene throws a StartupError if a table cannot be loaded.
void Boot();

}
