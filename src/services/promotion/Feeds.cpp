/*
 * Fetches feeds and pictures for the promotion pages without holding up the game's thread. Request
 * starts Await, which waits for the answer, has the reader thread parse, check and read it, and
 * then runs the resulting Taken back in the routine. Warnings gathered on the reader thread travel
 * with the result and are logged only there. The picture routines follow the same pattern, and the
 * remaining functions build list entries and query values.
 */
#include "services/promotion/Feeds.h"

#include "config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Workers.h"
#include "engine/system/Web.h"
#include "services/promotion/CPManager.h"
#include "services/promotion/LoadingCpManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <future>

namespace confetti {
namespace {

/// Answers are read on a thread of their own: a feed that lists a whole catalogue takes many milliseconds to parse,
/// walk and free, which no step should wait for.
struct FeedReader {
    // A single thread, so answers are read one after another.
    Workers thread{1};
};

/// What the reader made of an answer.
struct Read {
    Feeds::Taken taken;
    Feeds::Warnings warnings;
};

/// The length of the longest text that the answer holds as a value, anywhere in it. The walk keeps its own list of
/// the lists and maps that it is in, since an answer may nest deeper than a thread's stack goes, and reads a list's
/// items one at a time, so that it holds little beside the answer.
std::size_t LongestText(const Data& answer)
{
    // One list or map that the walk is inside. `members` is filled only for a map, and `next` is
    // the position of the child to visit next.
    struct Open {
        Data value;
        std::vector<std::pair<std::string, Data>> members;
        std::size_t next = 0;
    };
    std::size_t longest = 0;
    std::vector<Open> open;
    const auto enter = [&](const Data& value) {
        if (value.IsString())
            longest = std::max(longest, value.String().size());
        else if (value.IsList())
            open.push_back({value});
        else if (value.IsMap())
            open.push_back({value, value.Members()});
    };
    enter(answer);
    // For a map holding the list "xy", "abcd", the map is entered, then the list; its texts raise
    // `longest` to 2 and then 4, and both levels are popped once their children run out.
    while (!open.empty()) {
        Open& in = open.back();
        const bool list = in.value.IsList();
        if (in.next == (list ? in.value.Size() : in.members.size())) {
            open.pop_back();
            continue;
        }
        // Advanced before `enter`, which may grow `open` and move its entries, so `in` must not be
        // used after that call.
        const std::size_t at = in.next++;
        enter(list ? in.value[static_cast<int>(at)] : in.members[at].second);
    }
    return longest;
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine Await(WebRequestPtr request, std::function<Feeds::Taken(const Data&, Feeds::Warnings&)> read)
{
    co_await Web::Finished(request);
    if (!request->Succeeded()) {
        Log::Warning("no answer from {} : {}", request->url, request->error);
        co_return;
    }
    std::future<Read> reading = Engine::System<FeedReader>().thread.Run(
        [url = request->url, text = std::move(request->body), read = std::move(read)] {
            Read made;
            const Data answer = Data::Parse(text);
            // The limit itself is allowed: a text of 2048 bytes passes and one of 2049 refuses the
            // whole answer, before `read` sees any of it.
            if (const std::size_t longest = LongestText(answer); longest > Feeds::LongestText) {
                made.warnings.push_back(fmt::format(
                    "the answer from {} holds a text of {} bytes, longer than any address or name, and is refused", url,
                    longest));
                return made;
            }
            made.taken = read(answer, made.warnings);
            return made;
        });
    // Waiting for zero seconds only asks whether the result is there, so the routine looks again
    // later instead of blocking. The get below then returns at once.
    co_await Until([&reading] { return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const Read made = reading.get();
    for (const std::string& warning : made.warnings)
        Log::Warning("{}", warning);
    // Empty when the answer was refused or when `read` found nothing to take.
    if (made.taken)
        made.taken();
}

}

void StartPromotionFeeds()
{
    CPManager::Instance().DoInit();
    LoadingCpManager::Instance().DoInit();
}

GameItem GameItem::Read(const Data& entry, const std::string& baseUrl)
{
    return {baseUrl + entry["icon"].String(), entry["link"].String()};
}

std::vector<GameItem> GameItem::ReadFirst(const Data& entries, const std::string& baseUrl, std::size_t most,
                                          std::string_view list, Feeds::Warnings& warnings)
{
    const std::size_t listed = entries.Size();
    Feeds::NoteLeftOut(list, listed, most, warnings);
    std::vector<GameItem> items;
    // With 20 entries and a `most` of 16, the first 16 are read and the warning says that 4 are
    // left out; a shorter list is read whole.
    for (std::size_t i = 0; i < std::min(most, listed); ++i)
        items.push_back(Read(entries[static_cast<int>(i)], baseUrl));
    return items;
}

void Feeds::NoteLeftOut(std::string_view list, std::size_t listed, std::size_t most, Warnings& warnings)
{
    if (listed > most)
        warnings.push_back(fmt::format("{} has {} entries; the page takes the first {} and leaves out {}", list, listed,
                                       most, listed - most));
}

void Feeds::Request(const Object* owner, const std::string& host, const std::string& pathAndQuery,
                    std::function<Taken(const Data&, Warnings&)> read)
{
    if (!host.empty())
        StartRoutine(owner,
                     Await(Web::Get(host + pathAndQuery, WebRequest().timeoutSeconds, LargestAnswer), std::move(read)));
}

Routine Feeds::FetchPicture(std::string url, OutsidePicture& picture, OutsidePicture::Remake remake)
{
    const WebRequestPtr request = Web::Get(url);
    co_await Web::Finished(request);
    // Decoded into a local first, so a failed request or decoding leaves the caller's picture
    // untouched.
    OutsidePicture decoded;
    if (request->Succeeded())
        co_await OutsidePicture::Decode(std::move(request->body), LargestPictureSide, decoded, std::move(remake));
    if (!decoded.sprite) {
        Log::Warning("could not download file {} : {}", url, request->Succeeded() ? decoded.fault : request->error);
        co_return;
    }
    picture = std::move(decoded);
}

Routine Feeds::FetchPicture(std::string url, SpritePtr& picture)
{
    OutsidePicture fetched;
    // `fetched` lives in this routine's frame, so the reference handed to the inner routine stays
    // good until it ends.
    co_await FetchPicture(std::move(url), fetched);
    if (fetched.sprite)
        picture = std::move(fetched.sprite);
}

std::string Feeds::ApplicationId()
{
    return PercentEncode(Settings::Get().applicationId);
}

std::string Feeds::Platform()
{
    return PercentEncode(Settings::Get().platform);
}

std::string Feeds::RandomKey()
{
    // Seven decimals give a fixed form: one half becomes 0.5000000.
    return fmt::format("{:.7f}", Random::Range(0.f, 1.f));
}

std::string Feeds::PercentEncode(std::string_view text)
{
    std::string encoded;
    // Read as unsigned, since isalnum is undefined for negative values and a byte above 127 must
    // give two hex digits. A space becomes %20, and the two UTF-8 bytes of é become %C3%A9.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += static_cast<char>(c);
        else
            encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

}
