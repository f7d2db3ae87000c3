#pragma once

#include "engine/core/Resources.h"
#include "framework/IModule.h"

namespace confetti {

/// Loads what the game needs before anything else can start: the tables and the saves.
class AssetbundleModule final : public IModule {
public:
    /// The T at that resource path, or null.
    template <class T>
    static std::shared_ptr<const T> LoadAsset(const std::string& path)
    {
        return Resources::Load<T>(path);
    }

    /// Throws StartupError when a table cannot be loaded.
    void Start() override;

    /// True once the tables are loaded.
    bool ifAssetBundleLoaded = false;
    /// Raised on the second start of the game: a place to ask for praise, which nothing uses yet.
    Signal<> ShowHighPraise;
};

AssetbundleModule& Assets();

}
