/*
 * Lets a test script the replies to ad configuration requests and read back what was posted. The
 * test's thread and the server's threads share the answers and the record of requests, both
 * guarded by one mutex. The constructor binds the port before it starts the listening thread, and
 * the destructor stops the server before joining that thread.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A configuration server on 127.0.0.1 for the ad tests: each path answers with a set status and body, after an
// optional delay, and every request's form body is kept.
class AdConfigServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        int delayMs = 0;
    };

    AdConfigServer() {
        // The handlers keep the bare pointer, which is sound because string literals live as long
        // as the program.
        for (const char* path : {"/sdk/banner.aspx", "/sdk/inter.aspx", "/sdk/reward.aspx"})
            server_.Post(path, [this, path](const httplib::Request& req, httplib::Response& res) {
                Answer a = take(path, req.body);
                // The request is already recorded and the lock released when the delay starts, so
                // a slow answer does not hold up answer() or received().
                if (a.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMs));
                res.status = a.status;
                res.set_content(a.body, "text/plain");
            });
        server_.Get("/android/jsads1.aspx", [this](const httplib::Request&, httplib::Response& res) {
            Answer a = take("/android/jsads1.aspx", "");
            res.status = a.status;
            res.set_content(a.body, "text/plain");
        });
        // The system picks a free port, so servers running at the same time do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the accept loop runs would be missed.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~AdConfigServer() {
        // Without the stop, the listening thread would not return and the join would wait forever.
        server_.stop();
        thread_.join();
    }
    AdConfigServer(const AdConfigServer&) = delete;
    AdConfigServer& operator=(const AdConfigServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void answer(const std::string& path, Answer a) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(a);
    }
    // Every path answers 200 with these bodies.
    void answerAll(const std::string& banner, const std::string& inter, const std::string& reward) {
        answer("/sdk/banner.aspx", {200, banner});
        answer("/sdk/inter.aspx", {200, inter});
        answer("/sdk/reward.aspx", {200, reward});
    }
    // Returns a copy made under the lock, so later requests do not change what the caller is
    // reading.
    std::vector<std::pair<std::string, std::string>> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    Answer take(const std::string& path, const std::string& body) {
        std::lock_guard lock(mutex_);
        received_.emplace_back(path, body);
        auto it = answers_.find(path);
        // A path with no answer set gives 404, and its request is still recorded. An answer stays
        // in force until it is replaced.
        return it == answers_.end() ? Answer{404, ""} : it->second;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::pair<std::string, std::string>> received_;
};
