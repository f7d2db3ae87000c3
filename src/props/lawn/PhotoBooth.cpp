/*
 * The cover turns two events that it listens for into animator triggers, and a photo takes its
 * sprite from an event sent to its own unit.
 */
#include "props/lawn/PhotoBooth.h"

namespace confetti {
namespace {

constexpr const char* IDLE_ANIM = "idle";
constexpr const char* PHOTOGRAPH_ANIM = "photograph";

}

void PhotographCover_CB::AddEvent()
{
    Listen(ZQGameEvent::INIT_PHOTOGRAPH_STATE, this, [this] { amt_photograph->SetTrigger(IDLE_ANIM); });
    Listen(ZQGameEvent::TRIGGER_PHOTOGRAPH, this, [this] { amt_photograph->SetTrigger(PHOTOGRAPH_ANIM); });
}

void PhotographCover_CB::StateReset()
{
    TamuCustomDecoratorBase::StateReset();
    amt_photograph->SetTrigger(IDLE_ANIM);
}

void Photo_CB::AddEvent()
{
    // The texture that comes with the event is ignored.
    OnOwn(ZQGameEvent::CREATE_NEW_PHOTO,
          [this](const SpritePtr& picture, const std::shared_ptr<const Texture>&) { spPhoto->sprite = picture; });
}

}
