#include "engine/render/Atlas.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Devices.h"
#include "engine/render/DrawList.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace confetti {
namespace {

/// The first numbers of a list; whatever is missing or not a number reads as 0.
template <int Count>
glm::vec<Count, float> Numbers(const nlohmann::json& sprite, const char* key)
{
    glm::vec<Count, float> numbers(0);
    const auto list = sprite.find(key);
    for (int i = 0; list != sprite.end() && list->is_array() && i < Count && i < static_cast<int>(list->size()); ++i)
        if ((*list)[i].is_number())
            numbers[i] = (*list)[i].get<float>();
    return numbers;
}

std::size_t BytesOf(const Texture& texture)
{
    return std::size_t{4} * texture.Width() * texture.Height();
}

}

Atlas::Atlas()
{
    // Plain JSON keeps its members sorted. Keeping the file's order instead would mean a search through all that came
    // before for each of thousands of sprites, and the first frame waits for this.
    const auto document = nlohmann::json::parse(Resources::ReadBytes("sprites.json").value_or(""), nullptr, false);
    if (!document.is_object())
        return;
    for (const auto& [path, sprite] : document.items()) {
        if (!sprite.is_object())
            continue;
        const auto texture = sprite.find("texture");
        sprites.emplace(
            path,
            Placement{.texture = texture != sprite.end() && texture->is_string() ? texture->get<std::string>() : "",
                      .rect = Numbers<4>(sprite, "rect"),
                      .border = Numbers<4>(sprite, "border"),
                      .size = Numbers<2>(sprite, "size"),
                      .pivot = Numbers<2>(sprite, "pivot")});
    }
}

SpritePtr Atlas::MakeSprite(const std::string& path)
{
    const auto found = sprites.find(path);
    if (found == sprites.end())
        return nullptr;
    const Placement& placement = found->second;
    const std::shared_ptr<Texture>& texture = PageOf(placement.texture).texture;
    const glm::vec4 rect = placement.rect;
    const Vec2 texels(texture->Width(), texture->Height());
    return std::make_shared<Sprite>(Sprite{.name = path.substr(path.rfind('/') + 1),
                                           .size = placement.size,
                                           .pivot = placement.pivot,
                                           .border = placement.border,
                                           .texture = texture,
                                           .uvMin = Vec2(rect.x, rect.y + rect.w) / texels,
                                           .uvMax = Vec2(rect.x + rect.z, rect.y) / texels});
}

Atlas::Page& Atlas::PageOf(const std::string& texture)
{
    Page& page = pages[texture];
    if (!page.texture)
        page.texture = std::make_shared<Texture>(texture);
    return page;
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

void Atlas::Warm(const std::vector<std::string>& folders)
{
    warm.clear();
    for (const std::string& folder : folders)
        for (const std::string& path : PathsBelow(folder))
            if (Page& page = PageOf(sprites.at(path).texture); std::ranges::find(warm, &page) == warm.end())
                warm.push_back(&page);
    for (Page* page : warm)
        Want(page->texture.get());
}

void Atlas::EndFrame()
{
    ++frame;
    for (Page* page : warm)
        page->lastWanted = frame;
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
