#pragma once

#include "bake/tables/Staging.h"

namespace confetti {
class Node;
}

namespace confetti::preview {

/// Stands a scene's units on its backdrop, in their order and their clothes. No behaviour runs, so each looks as it
/// was drawn, and a seated doll's legs stay straight.
void SetUp(const bake::Staging& staging, Node& backdrop);

}
