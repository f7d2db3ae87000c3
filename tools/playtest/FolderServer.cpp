/*
 * Serves a folder of feeds, and single sprites cut from the game's atlases, over HTTP from a
 * forked child. The constructor fills the State, with the port already bound, before it forks, so
 * parent and child hold the same port and settings. The child answers requests through Answer,
 * while the parent uses its own copy only for Fill, to put the address into texts. The destructor
 * ends the child.
 */
#include "FolderServer.h"

#include "Script.h"

#include "bake/picture/Image.h"
#include "engine/core/Files.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace confetti::playtest {
namespace {

constexpr std::string_view HostMark = "$host", SpritesPath = "/sprites/", PngEnd = ".png";

/// The atlas keeps colours multiplied by their alpha; a picture that is fetched has them as they are.
void Unpremultiply(bake::Image& image)
{
    for (std::uint32_t& pixel : image.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Clear pixels have no colour to restore and would divide by zero; opaque ones are already
        // right.
        if (alpha == 0 || alpha == 255)
            continue;
        // Divides each colour by alpha, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64)
        // / 128 = 128. The limit of 255 keeps a colour greater than its alpha from spilling into
        // the next channel.
        std::uint32_t straight = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8)
            straight |= std::min<std::uint32_t>(255, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha) << shift;
        pixel = straight;
    }
}

}

struct FolderServer::State {
    std::optional<std::string> Sprite(const std::string& name) const
    {
        const auto sprite = sprites.find(name);
        if (sprite == sprites.end())
            return std::nullopt;
        const auto atlas = Files::Read(resourceFolder + '/' + sprite->at("texture").get<std::string>());
        if (!atlas)
            return std::nullopt;
        const auto& rect = sprite->at("rect");
        bake::Image picture = bake::Image::FromPng(*atlas).Cropped(rect[0], rect[1], rect[2], rect[3]);
        Unpremultiply(picture);
        return picture.ToPng();
    }

    void Answer(const httplib::Request& request, httplib::Response& response) const
    {
        const std::string& path = request.path;
        std::optional<std::string> body;
        // Leaves the name between the two ends: "/sprites/a.png" has 14 characters, and 14 - 9 - 4
        // leaves 1, "a".
        if (path.starts_with(SpritesPath) && path.ends_with(PngEnd))
            body = Sprite(path.substr(SpritesPath.size(), path.size() - SpritesPath.size() - PngEnd.size()));
        else if (path.find("..") == std::string::npos) {
            if (auto text = Files::Read(folder + path + (path.ends_with('/') ? "index.json" : "")))
                body = Fill(std::move(*text));
        }
        if (body)
            response.body = *body;
        response.status = body ? 200 : 404;
    }

    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port); }

    std::string Fill(std::string text) const
    {
        const std::string host = Host();
        // Goes on searching behind the address just put in, not inside it.
        for (auto at = text.find(HostMark); at != std::string::npos; at = text.find(HostMark, at + host.size()))
            text.replace(at, HostMark.size(), host);
        return text;
    }

    std::string folder, resourceFolder;
    nlohmann::json sprites;
    httplib::Server server;
    // Must stay below server, which has to be constructed before it can bind.
    int port = server.bind_to_any_port("127.0.0.1");
    pid_t process = -1;
};

FolderServer::FolderServer(std::string folder, std::string resourceFolder) : state(std::make_unique<State>())
{
    state->folder = std::move(folder);
    state->resourceFolder = std::move(resourceFolder);
    // Without the list there are no sprites, and each request for one gets a 404.
    state->sprites = nlohmann::json::parse(Files::Read(state->resourceFolder + "/sprites.json").value_or("{}"));
    // Keeps requests to this address from going through a proxy that the environment may name.
    setenv("no_proxy", "127.0.0.1", 1);
    state->server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, response); });
    // The socket already takes connections. The server's threads live in a process of their own, so that the game's
    // lives can still be forked from a process that has one thread.
    state->process = fork();
    if (state->process == 0) {
        // Has the kernel end the server when its parent dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        state->server.listen_after_bind();
        // Leaves without the exit handlers and buffered output that were copied from the parent.
        _exit(0);
    }
    if (state->process < 0)
        throw Failure("cannot start a server for {}", state->folder);
}

FolderServer::~FolderServer()
{
    // The process is never -1 here, which kill would take for every process it may signal: after a
    // failed fork the constructor throws, and no destructor runs. The wait then reaps the child.
    kill(state->process, SIGTERM);
    waitpid(state->process, nullptr, 0);
}

std::string FolderServer::Fill(std::string text) const
{
    return state->Fill(std::move(text));
}

}
