#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A web server on 127.0.0.1 that gives scripted answers, one connection at a time. To use it, write
// `target_link_libraries(${test_target} PRIVATE loopback_server)` in the test folder's needs.cmake.
class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    struct Answer {
        enum class Manner {
            Whole,
            Truncated,  // promises more than it sends
            Endless,    // repeats the body until the client hangs up
            Stalled,    // falls silent after the body
        };

        std::string body;
        int status = 200;
        Manner manner = Manner::Whole;
        std::string location;  // for a redirect
    };

    // Also puts the device online and makes Web trust this server's fresh certificate, and no other.
    explicit LoopbackServer(Scheme scheme = Scheme::Https);
    ~LoopbackServer();

    // `path` starts with a slash and includes any query. Other paths get a 404.
    void Serve(const std::string& path, Answer answer);
    std::string Url(const std::string& path) const;
    // The head of each request so far: "GET /path HTTP/1.1\r\nHost: ...".
    std::vector<std::string> Requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace test
