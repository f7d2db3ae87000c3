#pragma once

namespace confetti::InAppReview {

/// Asks the store to show its review prompt, and returns at once. How that went is only logged.
void Review();

}
