#pragma once

#include "engine/system/Web.h"

namespace confetti {

/// The real network, polled once a step.
std::unique_ptr<IWebClient> MakeWebClient();

}
