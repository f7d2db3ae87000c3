#include "services/promotion/LocalFileManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "services/promotion/Feeds.h"

#include <openssl/sha.h>

namespace confetti {
namespace {

constexpr unsigned LengthBits = 7;
constexpr unsigned MoreFollows = 1 << LengthBits;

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

}

void LocalFileManager::CachedFile::GetIcon(const Object* owner, std::function<void(SpritePtr)> callback)
{
    if (state == IconState::READY)
        return callback(iconSpr);
    listeners.Add(owner, std::move(callback));
    if (state == IconState::NOT_START) {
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
    std::string file;
    co_await Feeds::FetchPicture(remote, iconSpr, &file);

    const bool kept = !file.empty() && Files::Write(IconFile(local), file);
    state = kept ? IconState::READY : IconState::NOT_START;
    OnLoaded();
    if (kept) {
        listeners(iconSpr);
        listeners.Clear();
        Instance().WriteIndex();
    }
}

void LocalFileManager::DoInit()
{
    if (std::exchange(inited, true))
        return;
    const std::string index = Files::Read(InDataFolder(FILE)).value_or("");
    for (std::string_view rest = index; !rest.empty();) {
        const std::optional<std::string> local = TakeText(rest);
        const std::optional<std::string> remote = TakeText(rest);
        const bool sound = local && remote && IsSha1Hex(*local) && !byAddress.contains(*remote);
        const SpritePtr icon = sound ? Sprite::Decode(Files::Read(IconFile(*local)).value_or("")) : nullptr;
        if (!icon)
            return Log::Warning("the icon cache is damaged after {} icons", cachedFiles.size());

        CachedFile& entry = Get(*remote);
        entry.local = *local;
        entry.iconSpr = icon;
        entry.state = IconState::READY;
    }
}

LocalFileManager::CachedFile& LocalFileManager::Get(const std::string& remote)
{
    CachedFile*& entry = byAddress[remote];
    if (!entry)
        entry = &cachedFiles.emplace_back(remote);
    return *entry;
}

void LocalFileManager::WriteIndex() const
{
    std::string index;
    for (const CachedFile& entry : cachedFiles) {
        if (entry.state == IconState::READY) {
            AppendText(index, entry.local);
            AppendText(index, entry.remote);
        }
    }
    Files::Write(InDataFolder(FILE), index);
}

void FufaFMKUtils::Init()
{
    LocalFileManager::Instance().DoInit();
}

}
