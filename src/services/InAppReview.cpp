/*
 * Shows the store's review prompt in two steps: Review requests the review info, and OnRequested
 * passes it to the launch. An empty error string means success; an error at the first step ends
 * the chain.
 */
#include "services/InAppReview.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/NativePlugins.h"

namespace confetti::InAppReview {
namespace {

void OnLaunched(const std::string& error)
{
    if (error.empty())
        Log::Debug("InAppReview Success");
    else
        Log::Warning("{}", error);
}

void OnRequested(const std::string& reviewInfo, const std::string& error)
{
    if (error.empty())
        Engine::Find<IReviewService>()->LaunchReviewFlow(reviewInfo, OnLaunched);
    else
        Log::Warning("{}", error);
}

}

void Review()
{
    if (auto* service = Engine::Find<IReviewService>())
        service->RequestReviewFlow(OnRequested);
}

}
