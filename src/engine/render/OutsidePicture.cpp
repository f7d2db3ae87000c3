#include "engine/render/OutsidePicture.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Workers.h"
#include "engine/render/Devices.h"

#include <fmt/core.h>

namespace confetti {
namespace {

/// What the decoding thread hands back; the texture is made on the game's thread.
struct Decoded {
    std::optional<Pixels> pixels;
    std::string file;
    bool remade = false;
    std::string fault;
};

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
    if (!picture.refusal.empty())
        return picture.refusal;
    return picture.frame ? "a damaged picture" : "not a picture";
}

Decoded DecodeNow(const ImageDecoder* decoder, std::string bytes, int largestSide, const OutsidePicture::Remake& remake,
                  std::stop_token abandoned)
{
    OutsidePixels picture =
        decoder ? decoder->DecodeWithin(bytes, largestSide, abandoned) : Undecoded(bytes, largestSide);
    if (!picture.pixels)
        return {.fault = FaultOf(picture)};
    // A picture that came whole just as it was abandoned is not made again, which for an icon costs as much again.
    if (abandoned.stop_requested())
        return {.fault = OutsidePixels::Abandoned};
    Decoded decoded{std::move(picture.pixels)};
    decoded.remade = decoder && remake && remake(bytes, *picture.frame, *decoded.pixels);
    decoded.file = decoded.remade ? decoder->EncodePng(*decoded.pixels) : std::move(bytes);
    if (decoded.file.empty())
        return {.fault = "a picture that cannot be written again"};
    decoded.pixels->Premultiply();
    return decoded;
}

/// A decode that nobody waits for any more, since the routine was stopped or its owner is gone, or since the engine
/// ends, is abandoned: the decoder gives up between two scans or rows.
Routine Await(std::function<Decoded(std::stop_token)> work, OutsidePicture& result)
{
    Job<Decoded> decoding = Engine::System<DecodingThread>().thread.Run(std::move(work));
    // However quick the thread, the picture comes in a later step, as it would from a slower one.
    do
        co_await NextFrame();
    while (!decoding.IsDone());
    Decoded decoded = decoding.Get();
    result.fault = std::move(decoded.fault);
    if (!decoded.pixels)
        co_return;
    result.sprite = Sprite::FromPixels(*decoded.pixels);
    result.file = std::move(decoded.file);
    result.remade = decoded.remade;
}

}

Routine OutsidePicture::Decode(std::string bytes, int largestSide, OutsidePicture& result, Remake remake)
{
    const ImageDecoder* decoder = Engine::Find<ImageDecoder>();
    return Await(
        [decoder, bytes = std::move(bytes), largestSide,
         remake = std::move(remake)](std::stop_token abandoned) mutable {
            return DecodeNow(decoder, std::move(bytes), largestSide, remake, std::move(abandoned));
        },
        result);
}

Routine OutsidePicture::DecodeFile(std::string path, int largestSide, OutsidePicture& result, Remake remake)
{
    const ImageDecoder* decoder = Engine::Find<ImageDecoder>();
    return Await(
        [decoder, path = std::move(path), largestSide, remake = std::move(remake)](std::stop_token abandoned) {
            return DecodeNow(decoder, Files::Read(path).value_or(""), largestSide, remake, std::move(abandoned));
        },
        result);
}

}
