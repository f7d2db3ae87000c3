#pragma once

#include <memory>
#include <string>

namespace confetti::playtest {

/// Answers the game's web requests on 127.0.0.1, in a process of its own, from a folder of feeds.
///
/// A path is answered by the file of that path in the folder, and one that ends in a slash by its `index.json`; the
/// query is left out. In a file's text `$host` is the server's own address. A path under `/sprites/` that ends in
/// `.png` is that sprite of the game's resources, cut out as a picture of its own. Anything else answers 404.
class FolderServer {
public:
    FolderServer(std::string folder, std::string resourceFolder);
    ~FolderServer();

    /// The text with `$host` replaced by the server's address, like "http://127.0.0.1:8080".
    std::string Fill(std::string text) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}
