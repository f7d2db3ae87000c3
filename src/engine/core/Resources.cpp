/*
 * Reads files from the resource folder named in the engine's options; with no bytes to parse,
 * ReadData returns an empty Data instead.
 */
#include "engine/core/Resources.h"

#include "engine/core/Files.h"

namespace confetti {

std::string Resources::FilePath(std::string_view file)
{
    return Engine::Get().Options().resourceFolder + '/' + std::string(file);
}

std::optional<std::string> Resources::ReadBytes(std::string_view file)
{
    return Files::Read(FilePath(file));
}

Data Resources::ReadData(std::string_view file)
{
    const auto bytes = ReadBytes(file);
    return bytes ? Data::Parse(*bytes) : Data();
}

}
