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

/// Reads the sprite table as it goes, with no document in between: the first frame waits for this. A member of the
/// wrong kind, or one that is missing, reads as nothing or 0; a table that is not JSON reads as no sprites at all.
template <typename Placement>
class TableReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TableReader(std::map<std::string, Placement>& sprites) : sprites(sprites) {}

    bool start_object(std::size_t) override
    {
        ++depth;
        return true;
    }
    bool end_object() override
    {
        if (depth == 2)
            sprites.insert_or_assign(path, std::exchange(placement, {}));
        --depth;
        return true;
    }
    bool key(string_t& name) override
    {
        if (depth == 1)
            path = name;
        else if (depth == 2)
            field = Field(name);
        return true;
    }
    bool start_array(std::size_t) override
    {
        if (++arrays == 1)
            index = 0;
        return true;
    }
    /// A list within a list takes the place of one number.
    bool end_array() override
    {
        if (--arrays == 1)
            ++index;
        return true;
    }
    bool string(string_t& text) override
    {
        if (arrays > 0)
            return Number(std::nullopt);
        if (depth == 2 && field == &texture)
            placement.texture = text;
        return true;
    }
    bool number_float(number_float_t value, const string_t&) override { return Number(static_cast<float>(value)); }
    bool number_integer(number_integer_t value) override { return Number(static_cast<float>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<float>(value)); }
    bool null() override { return Number(std::nullopt); }
    bool boolean(bool) override { return Number(std::nullopt); }
    bool binary(binary_t&) override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        sprites.clear();
        return false;
    }

private:
    /// The numbers that a member of a sprite fills, with room for how many.
    struct Numbers {
        float* first;
        int count;
    };

    Numbers* Field(const std::string& name)
    {
        for (auto [known, numbers] :
             {std::pair{"rect", &rect}, {"border", &border}, {"size", &size}, {"pivot", &pivot}, {"texture", &texture}})
            if (name == known)
                return numbers;
        return nullptr;
    }

    bool Number(std::optional<float> value)
    {
        if (arrays != 1)
            return true;
        if (depth == 2 && field && index < field->count)
            field->first[index] = value.value_or(0.f);
        ++index;
        return true;
    }

    std::map<std::string, Placement>& sprites;
    Placement placement;
    std::string path;
    Numbers rect{&placement.rect.x, 4}, border{&placement.border.x, 4}, size{&placement.size.x, 2},
        pivot{&placement.pivot.x, 2}, texture{nullptr, 0};
    Numbers* field = nullptr;
    int depth = 0, arrays = 0, index = 0;
};

std::size_t BytesOf(const Texture& texture)
{
    return std::size_t{4} * texture.Width() * texture.Height();
}

}

Atlas::Atlas()
{
    TableReader<Placement> reader(sprites);
    nlohmann::json::sax_parse(Resources::ReadBytes("sprites.json").value_or(""), &reader);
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
        page.decoding = decoders.Run([decoder, path = Resources::FilePath(texture->File())] {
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

void Atlas::Warm(const std::string& purpose, const std::vector<std::string>& folders)
{
    std::vector<Page*>& kept = warm[purpose];
    kept.clear();
    for (const std::string& folder : folders)
        for (const std::string& path : PathsBelow(folder))
            if (Page& page = PageOf(sprites.at(path).texture); std::ranges::find(kept, &page) == kept.end())
                kept.push_back(&page);
    for (Page* page : kept)
        Want(page->texture.get());
}

void Atlas::EndFrame()
{
    ++frame;
    for (const auto& [purpose, kept] : warm)
        for (Page* page : kept)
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
