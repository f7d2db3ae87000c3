#pragma once

#include <functional>
#include <string>

/// The one way to what a small child must not reach alone: every link out of the game, and the pages for grown-ups.
/// Each goes through the sum of the gate, and a child who cannot do it stays where it was.
namespace confetti::Grownups {

/// Runs the action once the gate's sum has been answered right; `left` runs instead if the gate is left first. The
/// gate takes every touch while it waits, so a way out tapped again and again still runs once.
void Then(std::function<void()> action, std::function<void()> left = {});

/// Opens an http, https or market link behind the gate. An empty one, or one that would be refused, asks nothing.
void OpenLink(const std::string& link);

}
