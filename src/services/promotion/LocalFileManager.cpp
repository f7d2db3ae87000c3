#include "services/promotion/LocalFileManager.h"

#include "config/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/OutsidePicture.h"
#include "engine/render/Texture.h"
#include "services/promotion/Feeds.h"
#include "services/promotion/IconFiles.h"

#include <openssl/sha.h>

#include <filesystem>
#include <set>

namespace confetti {
namespace {

constexpr unsigned LengthBits = 7;
constexpr unsigned MoreFollows = 1 << LengthBits;
/// Enough of a file to find the size of the picture in it: a PNG file says it at once, and a JPEG file after whatever
/// it puts before its frame, which may take more.
constexpr std::size_t HeaderBytes = 1 << 10, LongHeaderBytes = 64 << 10;
/// What a file may hold besides its pixels, such as its header and colour tables.
constexpr std::size_t PaddingBytes = 64 << 10;
/// Far above what the index of its few dozen icons and their addresses takes: a larger one is damaged, and not read.
constexpr std::size_t LargestIndexBytes = 1 << 20;

std::string InDataFolder(const std::string& name)
{
    return Files::DataFolder() + "/" + name;
}

std::string Sha1Hex(const std::string& text)
{
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

/// A name from the index becomes part of a path, so it may be nothing else.
bool IsSha1Hex(std::string_view name)
{
    return name.size() == 2 * SHA_DIGEST_LENGTH && name.find_first_not_of("0123456789abcdefABCDEF") == name.npos;
}

void AppendText(std::string& bytes, const std::string& text)
{
    std::size_t length = text.size();
    for (; length >= MoreFollows; length >>= LengthBits)
        bytes += static_cast<char>(length | MoreFollows);
    bytes += static_cast<char>(length);
    bytes += text;
}

/// Takes a text off the front. Absent when the bytes end inside it.
std::optional<std::string> TakeText(std::string_view& bytes)
{
    std::uint64_t length = 0;
    for (unsigned shift = 0; !bytes.empty() && shift < 32; shift += LengthBits) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= std::uint64_t{byte % MoreFollows} << shift;
        if (byte & MoreFollows)
            continue;
        if (length > bytes.size())
            break;
        std::string text(bytes.substr(0, length));
        bytes.remove_prefix(length);
        return text;
    }
    return std::nullopt;
}

std::string IconFile(const std::string& local)
{
    return InDataFolder(LocalFileManager::CACHE_DIR + local);
}

/// The size of its file, if it holds a picture that may be decoded.
std::optional<std::size_t> LooksLikeAnIcon(const std::string& local)
{
    const std::string file = IconFile(local);
    auto header = ImageHeader::Read(Files::Read(file, HeaderBytes).value_or(""));
    if (!header)
        header = ImageHeader::Read(Files::Read(file, LongHeaderBytes).value_or(""));
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!header || !header->IsBelievable() || error)
        return std::nullopt;
    return size;
}

/// An icon from outside is kept as a PNG file that the game makes of its pixels, whatever it came as: a file as it
/// came may ask for far more work than its size and header tell, at every start that shows it.
bool FromOutside(std::string_view, ImageHeader, const Pixels&)
{
    return true;
}

/// A file that an older game kept as it came is made again unless a start can judge it from its first bytes, which
/// must give the size that the decoder found, and it holds the picture the pages draw and little besides.
bool NeedsRemaking(std::string_view file, ImageHeader frame, const Pixels& pixels)
{
    const ImageHeader picture{pixels.width, pixels.height};
    const std::size_t pixelBytes = std::size_t{4} * pixels.width * pixels.height;
    return picture != frame || file.size() > pixelBytes + PaddingBytes ||
           ImageHeader::Read(file.substr(0, LongHeaderBytes)) != frame;
}

struct Record {
    std::string local, remote;
};

}

void LocalFileManager::CachedFile::GetIcon(const Object* owner, std::function<void(SpritePtr)> callback)
{
    used = true;
    if (const SpritePtr held = iconSpr.lock()) {
        Instance().Shown(*this);
        return callback(held);
    }
    listeners.Add(owner, std::move(callback));
    if (state == IconState::READY && !reading.IsRunning()) {
        reading = StartRoutine(this, ReadFile());
    } else if (state == IconState::NOT_START) {
        state = IconState::LOADING;
        DownloadManager::Instance().Add(this);
    }
}

void LocalFileManager::CachedFile::DoLoad()
{
    StartRoutine(this, Download());
}

Routine LocalFileManager::CachedFile::Download()
{
    local = Sha1Hex(remote);
    OutsidePicture picture;
    co_await Feeds::FetchPicture(remote, picture, &FromOutside);
    if (!picture.sprite) {
        state = IconState::NOT_START;
        OnLoaded();
        co_return;
    }
    LocalFileManager& cache = Instance();
    if (cache.MakeRoom(this, picture.file.size())) {
        Keep(std::move(picture.file));
        state = IconState::READY;
    } else {
        Log::Debug("the icon cache is full of icons in use, so {} is shown without being kept", remote);
        state = IconState::NOT_START;
    }
    Arrived(std::move(picture.sprite));
    // Last, since it may start the next download, and whatever that does may let go of this entry.
    OnLoaded();
}

Routine LocalFileManager::CachedFile::ReadFile()
{
    OutsidePicture picture;
    // A file not yet on the disk is one that the game made.
    if (unwritten)
        co_await OutsidePicture::Decode(*unwritten, Feeds::LargestPictureSide, picture);
    else
        co_await OutsidePicture::DecodeFile(IconFile(local), Feeds::LargestPictureSide, picture, &NeedsRemaking);
    if (!picture.sprite) {
        Log::Warning("the kept icon of {} cannot be read, and is fetched again", remote);
        fileBytes = 0;
        unwritten.reset();
        named = false;
        Instance().indexChanged = true;
        state = IconState::LOADING;
        DownloadManager::Instance().Add(this);
        co_return;
    }
    // One kept by an older game may be larger than the pages draw it, or hold much besides.
    if (picture.remade)
        Keep(std::move(picture.file));
    Arrived(std::move(picture.sprite));
}

void LocalFileManager::CachedFile::Keep(std::string file)
{
    fileBytes = file.size();
    unwritten = std::make_shared<const std::string>(std::move(file));
    IconFiles::Write(IconFile(local), unwritten, [entry = Ref(this), file = unwritten](bool written) {
        if (entry)
            entry->Written(file, written);
    });
}

void LocalFileManager::CachedFile::Written(const std::shared_ptr<const std::string>& file, bool written)
{
    // A later write of it answers for itself.
    if (file != unwritten)
        return;
    if (!written) {
        Log::Debug("the disk did not take the icon of {}, which is held for this run", remote);
        return;
    }
    unwritten.reset();
    if (!std::exchange(named, true))
        Instance().indexChanged = true;
}

void LocalFileManager::CachedFile::Arrived(SpritePtr icon)
{
    iconSpr = icon;
    Instance().Shown(*this);
    listeners(std::move(icon));
    listeners.Clear();
}

LocalFileManager::LocalFileManager()
{
    Engine::Get().On(Phase::EndOfFrame).Add(this, &LocalFileManager::EndStep);
}

void LocalFileManager::DoInit()
{
    if (std::exchange(inited, true))
        return;
    // Only the title's and the loading screen's pages ask for kept icons; without them nothing of the folder would be
    // used in this run, nor be there for a reason at the next.
    const Settings& settings = Settings::Get();
    if (settings.crossPromotionHost.empty() && settings.loadingPromotionHost.empty()) {
        IconFiles::RemoveAll(InDataFolder(FOLDER));
        return;
    }
    const Files::Contents read = Files::ReadWhole(InDataFolder(FILE), LargestIndexBytes);
    const std::string index = read.bytes.value_or("");
    std::vector<Record> records;
    std::set<std::string> addresses;
    if (read.tooLarge) {
        Log::Warning("the icon cache's index is larger than the {} bytes it may take, and is not read",
                     LargestIndexBytes);
        indexChanged = true;
    }
    for (std::string_view rest = index; !rest.empty();) {
        const std::optional<std::string> local = TakeText(rest);
        const std::optional<std::string> remote = TakeText(rest);
        if (!local || !remote || !IsSha1Hex(*local) || !addresses.insert(*remote).second) {
            Log::Warning("the icon cache is damaged after {} icons", records.size());
            indexChanged = true;
            break;
        }
        records.push_back({*local, *remote});
    }

    // Those shown longest ago are let go first, before their files are looked at.
    if (records.size() > MOST_ICONS) {
        records.erase(records.begin(), records.end() - MOST_ICONS);
        indexChanged = true;
    }
    // A record whose file is gone, as after a game killed between removing it and writing the index, or cannot be
    // judged, costs its own icon and no other.
    std::set<std::string> names;
    for (const Record& record : records) {
        const std::optional<std::size_t> size = LooksLikeAnIcon(record.local);
        if (!size || !names.insert(record.local).second) {
            Log::Warning("the kept icon of {} is missing or damaged, and is fetched again", record.remote);
            indexChanged = true;
            continue;
        }
        CachedFile& entry = Get(record.remote);
        entry.local = record.local;
        entry.fileBytes = *size;
        entry.state = IconState::READY;
        entry.named = true;
    }
    MakeRoom();
    // Files that no record names any more, such as those let go here or by a game that died before its index was
    // written, go too.
    std::vector<std::string> kept;
    for (const CachedFile& entry : cachedFiles)
        kept.push_back(entry.local);
    IconFiles::KeepOnly(InDataFolder(CACHE_DIR), std::move(kept));
}

LocalFileManager::CachedFile& LocalFileManager::Get(const std::string& remote)
{
    const auto found = byAddress.find(remote);
    if (found != byAddress.end())
        return *found->second;
    cachedFiles.emplace_back(remote);
    return *byAddress.emplace(remote, std::prev(cachedFiles.end())).first->second;
}

void LocalFileManager::Shown(CachedFile& entry)
{
    const auto place = byAddress.at(entry.remote);
    if (std::next(place) == cachedFiles.end())
        return;
    cachedFiles.splice(cachedFiles.end(), cachedFiles, place);
    indexChanged = indexChanged || entry.named;
}

bool LocalFileManager::MakeRoom(const CachedFile* arriving, std::size_t arrivingBytes)
{
    std::size_t icons = arriving != nullptr, fileBytes = arrivingBytes;
    for (const CachedFile& entry : cachedFiles) {
        if (&entry != arriving && entry.state == IconState::READY) {
            ++icons;
            fileBytes += entry.fileBytes;
        }
    }
    const auto over = [&] { return icons > MOST_ICONS || fileBytes > MOST_FILE_BYTES; };
    // Only icons that this run has not asked for may go, those shown longest ago first; and none go unless that
    // makes room.
    std::vector<std::list<CachedFile>::iterator> going;
    for (auto entry = cachedFiles.begin(); entry != cachedFiles.end() && over(); ++entry) {
        if (&*entry != arriving && entry->state == IconState::READY && !entry->used && !entry->IsBusy()) {
            going.push_back(entry);
            --icons;
            fileBytes -= entry->fileBytes;
        }
    }
    if (over())
        return false;
    for (const auto entry : going)
        Forget(entry);
    return true;
}

void LocalFileManager::Forget(std::list<CachedFile>::iterator entry)
{
    Log::Debug("the icon cache lets go of {}", entry->remote);
    unnamed.push_back(entry->local);
    byAddress.erase(entry->remote);
    // What runs on it in this step may go on using it until the step ends.
    entry->Expire();
    retired.splice(retired.end(), cachedFiles, entry);
    indexChanged = true;
}

void LocalFileManager::EndStep()
{
    retired.clear();
    WriteIndex();
}

void LocalFileManager::WriteIndex()
{
    if (!std::exchange(indexChanged, false))
        return;
    std::string index;
    std::set<std::string> named;
    for (const CachedFile& entry : cachedFiles) {
        if (entry.state == IconState::READY && entry.named) {
            AppendText(index, entry.local);
            AppendText(index, entry.remote);
            named.insert(entry.local);
        }
    }
    IconFiles::Write(InDataFolder(FILE), std::make_shared<const std::string>(std::move(index)));
    // Only once no index on the disk names them, and unless the same address came back since.
    for (const std::string& local : std::exchange(unnamed, {}))
        if (!named.contains(local))
            IconFiles::Remove(IconFile(local));
}

void FufaFMKUtils::Init()
{
    LocalFileManager::Instance().DoInit();
}

}
