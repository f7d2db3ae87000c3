#pragma once

#include "framework/Singleton.h"

#include <deque>

namespace confetti {

/// Something that the download queue can load.
class LoadableItem : public Object {
public:
    /// Starts loading. However that ends, it raises OnLoaded.
    virtual void DoLoad() = 0;

    Signal<> OnLoaded;
};

/// Runs a few loads at a time, in the order in which they were asked for.
class DownloadManager final : public Singleton<DownloadManager> {
public:
    static constexpr int MAX_THREADS = 3;

    void Add(LoadableItem* item);

private:
    void FillSlots();

    int loading = 0;
    std::deque<Ref<LoadableItem>> queue;
};

}
