#include "engine/render/OutsidePicture.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Workers.h"
#include "engine/render/Devices.h"
#include "engine/render/ImageHeader.h"

#include <chrono>

namespace confetti {
namespace {

/// What the decoding thread hands back; the texture is made on the game's thread.
struct Decoded {
    std::optional<Pixels> pixels;
    std::string file;
    bool remade = false;
};

/// What a file may hold besides its pixels, such as its header and colour tables.
constexpr std::size_t PaddingBytes = 64 << 10;

struct DecodingThread {
    Workers thread{1};
};

Decoded DecodeNow(const ImageDecoder* decoder, std::string bytes, int largestSide)
{
    const auto header = ImageHeader::Read(bytes);
    if (!header || !header->IsBelievable())
        return {};
    const ImageHeader wanted = header->Within(largestSide);
    // Without a decoder there are no pixels to show, but everything else goes on as it would.
    Decoded decoded{decoder ? decoder->DecodeWithin(bytes, largestSide) : Pixels{wanted.width, wanted.height}};
    if (!decoded.pixels)
        return {};
    const bool shrunk = decoded.pixels->width != header->width || decoded.pixels->height != header->height;
    // A file far larger than its pixels carries something else besides, which is not kept either.
    const std::size_t pixelBytes = std::size_t{4} * decoded.pixels->width * decoded.pixels->height;
    decoded.remade = decoder && (shrunk || bytes.size() > pixelBytes + PaddingBytes);
    decoded.file = decoded.remade ? decoder->EncodePng(*decoded.pixels) : std::move(bytes);
    if (decoded.file.empty())
        return {};
    decoded.pixels->Premultiply();
    return decoded;
}

Routine Await(std::future<Decoded> decoding, OutsidePicture& result)
{
    while (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame();
    Decoded decoded = decoding.get();
    if (!decoded.pixels)
        co_return;
    result.sprite = Sprite::FromPixels(*decoded.pixels);
    result.file = std::move(decoded.file);
    result.remade = decoded.remade;
}

}

Routine OutsidePicture::Decode(std::string bytes, int largestSide, OutsidePicture& result)
{
    const ImageDecoder* decoder = Engine::Find<ImageDecoder>();
    return Await(
        Engine::System<DecodingThread>().thread.Run([decoder, bytes = std::move(bytes), largestSide]() mutable {
            return DecodeNow(decoder, std::move(bytes), largestSide);
        }),
        result);
}

Routine OutsidePicture::DecodeFile(std::string path, int largestSide, OutsidePicture& result)
{
    const ImageDecoder* decoder = Engine::Find<ImageDecoder>();
    return Await(Engine::System<DecodingThread>().thread.Run([decoder, path = std::move(path), largestSide] {
        return DecodeNow(decoder, Files::Read(path).value_or(""), largestSide);
    }),
                 result);
}

}
