#pragma once

namespace confetti::playtest {

/// Tells the unit factory of the behaviours that only tests/content uses.
void AddFixtureClasses();

}
