#pragma once

#include "engine/core/Workers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <future>
#include <map>
#include <optional>

namespace confetti {

struct DrawList;

/// The baked sprites and the pages that they lie on. It decides which pages are in the graphics device's memory.
/// Pages are decoded on other threads, but a frame waits for those that it shows, so no picture depends on timing.
class Atlas {
public:
    /// Pages that have not been wanted for this many frames may be dropped.
    static constexpr int IdleFrames = 120;

    Atlas();

    SpritePtr MakeSprite(const std::string& path);
    std::vector<std::string> PathsBelow(const std::string& folder) const;

    /// Loads the pages that the list shows, and starts on those that are nearby.
    void Prepare(const DrawList& list);
    /// Takes in one page that was decoded ahead, and drops the longest idle ones while over the budget.
    void EndFrame();
    /// Starts on the pages of the sprites below these folders, so that a later frame need not wait for them, and keeps
    /// them until the next call for the same purpose, however long they go unshown. They come in a page a frame, as
    /// others decoded ahead.
    void Warm(const std::string& purpose, const std::vector<std::string>& folders);

    std::size_t budgetBytes = 192 << 20;

private:
    /// Where a baked sprite lies on its page, in texels from the top left, and its shape in pixels.
    struct Placement {
        std::string texture;
        glm::vec4 rect{0}, border{0};
        Vec2 size{0}, pivot{0};
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        std::future<std::optional<Pixels>> decoding;
        int lastWanted = 0;
        bool unreadable = false;
    };

    Page& PageOf(const std::string& texture);
    Page* Want(const Texture* texture);
    void Upload(Page& page);
    void DropIdlePages();

    std::map<std::string, Placement> sprites;
    std::map<std::string, Page> pages;
    std::map<std::string, std::vector<Page*>> warm;
    int frame = 0;
    /// As many as the cores, since decoding only reckons.
    Workers decoders{static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 8u))};
};

}
