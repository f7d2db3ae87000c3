#pragma once

#include "engine/system/Web.h"

#include <string>

namespace confetti {

/// The real network, polled once a step. The library is opened when the first request is sent.
std::unique_ptr<IWebClient> MakeWebClient(const std::string& library = "libcurl.so.4");

}
