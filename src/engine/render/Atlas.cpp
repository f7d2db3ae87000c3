#include "engine/render/Atlas.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Devices.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace confetti {
namespace {

glm::vec4 FourNumbers(const Data& list)
{
    return {list[0].Float(), list[1].Float(), list[2].Float(), list[3].Float()};
}

std::size_t BytesOf(const Texture& texture)
{
    return std::size_t{4} * texture.Width() * texture.Height();
}

}

Atlas::Atlas()
{
    for (auto& member : Resources::ReadData("sprites.json").Members())
        sprites.insert(std::move(member));
}

SpritePtr Atlas::MakeSprite(const std::string& path)
{
    const auto found = sprites.find(path);
    if (found == sprites.end())
        return nullptr;
    const Data& data = found->second;

    const std::string file = data["texture"].String();
    std::shared_ptr<Texture>& texture = pages[file].texture;
    if (!texture)
        texture = std::make_shared<Texture>(file);

    const glm::vec4 rect = FourNumbers(data["rect"]);
    const Vec2 texels(texture->Width(), texture->Height());
    return std::make_shared<Sprite>(Sprite{.name = path.substr(path.rfind('/') + 1),
                                           .size = data["size"].AsVec2(),
                                           .pivot = data["pivot"].AsVec2(),
                                           .border = FourNumbers(data["border"]),
                                           .texture = texture,
                                           .uvMin = Vec2(rect.x, rect.y + rect.w) / texels,
                                           .uvMax = Vec2(rect.x + rect.z, rect.y) / texels});
}

std::vector<std::string> Atlas::PathsBelow(const std::string& folder) const
{
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    std::vector<std::string> paths;
    for (auto next = sprites.lower_bound(prefix); next != sprites.end() && next->first.starts_with(prefix); ++next)
        paths.push_back(next->first);
    return paths;
}

void Atlas::Prepare(const DrawList& list)
{
    std::vector<Page*> shown;
    for (const Batch& batch : list.batches) {
        shown.push_back(Want(batch.state.texture));
        for (const int mask : batch.state.masks)
            shown.push_back(Want(list.masks[mask].texture));
    }
    for (Page* page : shown)
        if (page && page->decoding.valid())
            Upload(*page);
    for (const Texture* texture : list.nearby)
        Want(texture);
}

Atlas::Page* Atlas::Want(const Texture* texture)
{
    const auto found = pages.find(texture->File());
    if (found == pages.end())
        return nullptr;
    Page& page = found->second;
    page.lastWanted = frame;

    const ImageDecoder* decoder = Engine::Find<ImageDecoder>();
    if (decoder && !texture->Id() && !page.unreadable && !page.decoding.valid())
        page.decoding = std::async(std::launch::async, [decoder, path = Resources::FilePath(texture->File())] {
            return decoder->Decode(Files::Read(path).value_or(""));
        });
    return &page;
}

void Atlas::Upload(Page& page)
{
    if (const auto pixels = page.decoding.get()) {
        page.texture->id = Engine::Find<GraphicsDevice>()->CreateTexture(*pixels);
    } else {
        page.unreadable = true;
        Log::Error("the picture {} cannot be read", page.texture->File());
    }
}

void Atlas::EndFrame()
{
    ++frame;
    for (auto& [file, page] : pages)
        if (page.decoding.valid() && page.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Upload(page);
            break;
        }
    DropIdlePages();
}

void Atlas::DropIdlePages()
{
    std::size_t bytes = 0;
    std::vector<Page*> idle;
    for (auto& [file, page] : pages) {
        if (!page.texture->Id())
            continue;
        bytes += BytesOf(*page.texture);
        if (frame - page.lastWanted > IdleFrames)
            idle.push_back(&page);
    }
    if (bytes <= budgetBytes)
        return;

    std::stable_sort(idle.begin(), idle.end(), [](Page* a, Page* b) { return a->lastWanted < b->lastWanted; });
    for (auto page = idle.begin(); page != idle.end() && bytes > budgetBytes; ++page) {
        Texture& texture = *(*page)->texture;
        bytes -= BytesOf(texture);
        Engine::Find<GraphicsDevice>()->DeleteTexture(std::exchange(texture.id, 0));
    }
}

}
