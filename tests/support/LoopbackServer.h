#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace confetti {

/// A real HTTP server on 127.0.0.1, on threads of its own. A path that was given no reply answers 404.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string location;
    };
    struct Request {
        std::string path;
        std::map<std::string, std::string> query;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Like "http://127.0.0.1:8080".
    std::string Host() const;
    void Serve(const std::string& path, Reply reply);
    /// Requests whose path starts so get no answer until Release.
    void Stall(const std::string& prefix);
    void Release();
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Steps the engine until the condition holds, leaving real time for the server, and gives each step's milliseconds to
/// `timed` if there is one. False if it does not hold within the tests' patience.
bool StepUntil(const std::function<bool()>& condition, const std::function<void(double stepMs)>& timed = {});

}
