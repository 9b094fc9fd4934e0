// A loopback HTTP server that records each request as it came over the wire and answers what the test has lined up.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine
{

class StubHttpServer
{
public:
    StubHttpServer();
    ~StubHttpServer();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    // Replies are used in order. A request that finds none is left waiting.
    void Reply(int status, const std::string& body);
    void ReplyRaw(std::string bytes);
    // Gives this reply to every request that was left waiting, as a slow server would at last.
    void AnswerWaiting(int status, const std::string& body);

    std::vector<std::string> Requests() const;
    // "POST /path" and the body of the latest request.
    std::string LastTarget() const;
    std::string LastBody() const;

private:
    void Serve();

    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::deque<std::string> replies;
    std::vector<std::string> requests;
    std::vector<int> waiting;
    std::thread thread;
};

} // namespace engine
