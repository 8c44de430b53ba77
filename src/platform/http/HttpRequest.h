#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fc {

struct HttpResult {
    bool success = false;  // the transfer completed with a 2xx status and a body within the limit
    long status = 0;       // 0 when no answer came
    std::string body;
    std::string error;  // why it failed, for the log
};

struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    size_t maxBodyBytes = 64 * 1024;
};

// One HTTP request running on its own thread, so play never waits on the network. The caller polls done()
// once a frame and reads result() after it. Destroying the request cancels it: the thread is woken from its
// wait on the network at once and ends before the destructor returns.
class HttpRequest {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // An application/x-www-form-urlencoded POST of the fields, in their order.
    static std::unique_ptr<HttpRequest> postForm(const std::string& url, const Fields& fields,
                                                 const HttpLimits& limits = {});
    static std::unique_ptr<HttpRequest> get(const std::string& url, const HttpLimits& limits = {});
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    // Only after done() is true.
    const HttpResult& result() const { return result_; }

    // https anywhere; plain http only to this machine (127.0.0.1, ::1, localhost).
    static bool allowedUrl(const std::string& url);
    static std::string formEncode(const Fields& fields);

private:
    HttpRequest() = default;
    void start(std::string url, std::string postBody, bool post, HttpLimits limits);
    void run(const std::string& url, const std::string& postBody, bool post, const HttpLimits& limits);

    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::mutex wakeMutex_;
    void* multi_ = nullptr;  // the worker's libcurl multi handle while it runs; guarded by wakeMutex_
    HttpResult result_;
    std::thread worker_;
};

}  // namespace fc
