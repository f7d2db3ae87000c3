#include "engine/render/OutsidePicture.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Workers.h"
#include "engine/render/Devices.h"

#include <fmt/core.h>

#include <chrono>

namespace confetti {
namespace {

/// What the decoding thread hands back; the texture is made on the game's thread.
struct Decoded {
    std::optional<Pixels> pixels;
    std::string file;
    bool remade = false;
    std::string fault;
};

/// What a file may hold besides its pixels, such as its header and colour tables.
constexpr std::size_t PaddingBytes = 64 << 10;

struct DecodingThread {
    Workers thread{1};
};

/// Without a decoder there are no pixels to show, but everything else goes on as it would, as far as the first look
/// at the file tells.
OutsidePixels Undecoded(std::string_view bytes, int largestSide)
{
    OutsidePixels picture{ImageHeader::Read(bytes)};
    if (picture.frame && picture.frame->IsBelievable()) {
        const ImageHeader wanted = picture.frame->Within(largestSide);
        picture.pixels = Pixels{wanted.width, wanted.height};
    }
    return picture;
}

std::string FaultOf(const OutsidePixels& picture)
{
    if (picture.frame && !picture.frame->IsBelievable())
        return fmt::format("too large a picture, {} by {}", picture.frame->width, picture.frame->height);
    return picture.frame ? "a damaged picture" : "not a picture";
}

Decoded DecodeNow(const ImageDecoder* decoder, std::string bytes, int largestSide)
{
    OutsidePixels picture = decoder ? decoder->DecodeWithin(bytes, largestSide) : Undecoded(bytes, largestSide);
    if (!picture.pixels)
        return {.fault = FaultOf(picture)};
    Decoded decoded{std::move(picture.pixels)};
    const bool shrunk =
        decoded.pixels->width != picture.frame->width || decoded.pixels->height != picture.frame->height;
    // A file far larger than its pixels carries something else besides, which is not kept either.
    const std::size_t pixelBytes = std::size_t{4} * decoded.pixels->width * decoded.pixels->height;
    decoded.remade = decoder && (shrunk || bytes.size() > pixelBytes + PaddingBytes);
    decoded.file = decoded.remade ? decoder->EncodePng(*decoded.pixels) : std::move(bytes);
    if (decoded.file.empty())
        return {.fault = "a picture that cannot be written again"};
    decoded.pixels->Premultiply();
    return decoded;
}

Routine Await(std::future<Decoded> decoding, OutsidePicture& result)
{
    while (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame();
    Decoded decoded = decoding.get();
    result.fault = std::move(decoded.fault);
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
