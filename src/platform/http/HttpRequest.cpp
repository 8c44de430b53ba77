/*
 * Runs one HTTP request on its own thread and leaves the outcome in result_. The factories call
 * start, which refuses a disallowed address on the spot or launches run; run drives libcurl until
 * the transfer ends or is cancelled. result_ belongs to the worker until done_ is set, so readers
 * must see done_ first. The destructor cancels, wakes the worker and joins it; multi_, guarded by
 * wakeMutex_, is the handle it uses for the wake.
 */
#include "HttpRequest.h"

// The protocol list of libcurl before 7.85 is the bitmask option, deprecated since; both are used.
#define CURL_DISABLE_DEPRECATION
#include <curl/curl.h>
#include <dlfcn.h>

#include <cctype>
#include <mutex>

namespace fc {

namespace {

// libcurl is loaded by the first request, on that request's thread: linked in, it and the TLS, SSH and
// directory libraries it brings cost every start about 10 ms before main.
struct Curl {
    // These pointers may be null when `problem` is set, so check `problem` before calling through
    // them.
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    // The transfer runs on a multi handle so that a cancel can wake its wait at once (curl_multi_wakeup, 7.68).
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMcode (*multiPoll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*) = nullptr;
    CURLMcode (*multiWakeup)(CURLM*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    std::string problem;  // why there is no HTTP; empty when loaded
};

// `F` is taken from the pointer being filled, so the declared signature must match libcurl's;
// dlsym cannot check it.
template <typename F>
bool bind(void* lib, const char* name, F& to) {
    to = reinterpret_cast<F>(dlsym(lib, name));
    return to != nullptr;
}

// The static initialiser runs once, and other threads making their first request wait for it. A
// failed load is kept too, so later requests report the same problem without trying again.
const Curl& curl() {
    static const Curl loaded = [] {
        Curl c;
        // The library is never closed, so the function pointers stay valid until the process ends.
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            c.problem = std::string("cannot load libcurl: ") + (why ? why : "not found");
            return c;
        }
        bool all = bind(lib, "curl_global_init", c.globalInit) && bind(lib, "curl_easy_init", c.easyInit) &&
                   bind(lib, "curl_easy_setopt", c.easySetopt) && bind(lib, "curl_easy_getinfo", c.easyGetinfo) &&
                   bind(lib, "curl_easy_cleanup", c.easyCleanup) && bind(lib, "curl_easy_strerror", c.easyStrerror) &&
                   bind(lib, "curl_multi_init", c.multiInit) && bind(lib, "curl_multi_add_handle", c.multiAddHandle) &&
                   bind(lib, "curl_multi_remove_handle", c.multiRemoveHandle) &&
                   bind(lib, "curl_multi_perform", c.multiPerform) && bind(lib, "curl_multi_poll", c.multiPoll) &&
                   bind(lib, "curl_multi_wakeup", c.multiWakeup) &&
                   bind(lib, "curl_multi_info_read", c.multiInfoRead) &&
                   bind(lib, "curl_multi_cleanup", c.multiCleanup);
        if (!all) {
            c.problem = "libcurl lacks a function this game uses (7.68 or later is needed)";
            return c;
        }
        // Done inside the initialiser because global initialisation must not run on two threads at
        // once in every libcurl this accepts.
        if (c.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) c.problem = "libcurl does not start";
        return c;
    }();
    return loaded;
}

// Shared between run and onData for one transfer. `body` points into result_, so data lands there
// directly.
struct Transfer {
    std::string* body;
    size_t limit;
    bool tooLarge = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // With a limit of 100 and 90 bytes held, a block of 20 is refused whole, while one of 10 still
    // fits. `tooLarge` lets run tell this from other write errors.
    if (t->body->size() + n > t->limit) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body->append(data, n);
    return n;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool HttpRequest::allowedUrl(const std::string& url) {
    const std::string u = lower(url);
    if (u.rfind("https://", 0) == 0) return u.size() > 8;
    if (u.rfind("http://", 0) != 0) return false;
    std::string rest = u.substr(7);
    std::string host;
    // An IPv6 host stands in brackets because it contains colons itself: "[::1]:80/x" gives the
    // host "::1" and the rest ":80/x".
    if (!rest.empty() && rest[0] == '[') {
        auto close = rest.find(']');
        if (close == std::string::npos) return false;
        host = rest.substr(1, close - 1);
        rest = rest.substr(close + 1);
    } else {
        auto end = rest.find_first_of(":/?#");
        host = rest.substr(0, end);
        rest = end == std::string::npos ? "" : rest.substr(end);
    }
    if (!rest.empty() && rest[0] != ':' && rest[0] != '/' && rest[0] != '?') return false;
    if (host.find('@') != std::string::npos) return false;
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

std::string HttpRequest::formEncode(const Fields& fields) {
    static const char* hex = "0123456789ABCDEF";
    auto encode = [](const std::string& s, std::string& out) {
        // Unsigned, so bytes of 128 and above give a table index from 0 to 15 below. "a b&"
        // becomes "a+b%26".
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out += char(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    };
    std::string out;
    for (const auto& [k, v] : fields) {
        // Each field adds at least its "=", so `out` is empty only before the first one, even when
        // a key is empty.
        if (!out.empty()) out += '&';
        encode(k, out);
        out += '=';
        encode(v, out);
    }
    return out;
}

std::unique_ptr<HttpRequest> HttpRequest::postForm(const std::string& url, const Fields& fields,
                                                   const HttpLimits& limits) {
    std::unique_ptr<HttpRequest> r(new HttpRequest());
    r->start(url, formEncode(fields), true, limits);
    return r;
}

std::unique_ptr<HttpRequest> HttpRequest::get(const std::string& url, const HttpLimits& limits) {
    std::unique_ptr<HttpRequest> r(new HttpRequest());
    r->start(url, {}, false, limits);
    return r;
}

HttpRequest::~HttpRequest() {
    {
        std::lock_guard lock(wakeMutex_);
        cancelled_ = true;
        // Only set while the worker waits on it, so libcurl is loaded then.
        if (multi_) curl().multiWakeup(static_cast<CURLM*>(multi_));
    }
    // The worker uses this object's members, so it must have ended before they are destroyed. A
    // refused address has no thread to join.
    if (worker_.joinable()) worker_.join();
}

void HttpRequest::start(std::string url, std::string postBody, bool post, HttpLimits limits) {
    if (!allowedUrl(url)) {
        result_.error = "address refused: " + url;
        // The release store makes the finished result visible to a thread that reads done_ with
        // acquire. Nothing may write result_ after it.
        done_.store(true, std::memory_order_release);
        return;
    }
    // The strings move into the thread's own function object, because start returns while the
    // transfer is still using them.
    worker_ = std::thread([this, url = std::move(url), postBody = std::move(postBody), post, limits] {
        run(url, postBody, post, limits);
        done_.store(true, std::memory_order_release);
    });
}

void HttpRequest::run(const std::string& url, const std::string& postBody, bool post, const HttpLimits& limits) {
    const Curl& api = curl();
    if (!api.problem.empty()) {
        result_.error = api.problem;
        return;
    }
    CURL* h = api.easyInit();
    if (!h) {
        result_.error = "no HTTP handle";
        return;
    }
    Transfer transfer{&result_.body, limits.maxBodyBytes, false};
    api.easySetopt(h, CURLOPT_URL, url.c_str());
    // Only http and https, whatever the address says; a libcurl that can take neither option is not used.
    if (api.easySetopt(h, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK &&
        api.easySetopt(h, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS)) != CURLE_OK) {
        api.easyCleanup(h);
        result_.error = "libcurl cannot be limited to http and https";
        return;
    }
    // A redirect is not followed, so it ends below as an error such as "HTTP status 302". The
    // option values are long because a variadic call does not convert them.
    api.easySetopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Without this, libcurl may use signals for time-outs, which does not suit a worker thread.
    api.easySetopt(h, CURLOPT_NOSIGNAL, 1L);
    api.easySetopt(h, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    api.easySetopt(h, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    api.easySetopt(h, CURLOPT_WRITEFUNCTION, onData);
    api.easySetopt(h, CURLOPT_WRITEDATA, &transfer);
    if (post) {
        api.easySetopt(h, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so `postBody` must outlive the transfer. The
        // size is given so that it does not look for a terminating null.
        api.easySetopt(h, CURLOPT_POSTFIELDS, postBody.c_str());
        api.easySetopt(h, CURLOPT_POSTFIELDSIZE, long(postBody.size()));
    }
    CURLM* m = api.multiInit();
    if (!m || api.multiAddHandle(m, h) != CURLM_OK) {
        if (m) api.multiCleanup(m);
        api.easyCleanup(h);
        result_.error = "no HTTP handle";
        return;
    }
    {
        // From here on the destructor can wake the wait. A cancel that came earlier is caught by
        // the loop's first test.
        std::lock_guard lock(wakeMutex_);
        multi_ = m;
    }
    CURLcode code = CURLE_OK;
    bool finished = false;
    int running = 1;
    while (!cancelled_.load()) {
        if (api.multiPerform(m, &running) != CURLM_OK) break;
        if (running == 0) break;
        // Wakes on the socket, libcurl's own time-outs, or a cancel.
        if (api.multiPoll(m, nullptr, 0, 1000, nullptr) != CURLM_OK) break;
    }
    // The transfer's result comes only as a message. If none arrives, because of a cancel or a
    // failed multi call, `finished` stays false.
    int left = 0;
    while (CURLMsg* msg = api.multiInfoRead(m, &left))
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == h) {
            code = msg->data.result;
            finished = true;
        }
    {
        // Cleared under the lock before the handle is freed, so the destructor cannot wake a
        // handle that is gone.
        std::lock_guard lock(wakeMutex_);
        multi_ = nullptr;
    }
    // Must be read while the easy handle still exists; it is 0 when no response came.
    api.easyGetinfo(h, CURLINFO_RESPONSE_CODE, &result_.status);
    // The easy handle leaves the multi handle before either is freed, the order libcurl asks for.
    api.multiRemoveHandle(m, h);
    api.easyCleanup(h);
    api.multiCleanup(m);
    if (!finished) {
        // A transfer that completed before the cancel was noticed has `finished` set and keeps its
        // real outcome.
        result_.error = cancelled_.load() ? "cancelled" : "the transfer stopped";
        result_.body.clear();
        return;
    }
    // Tested before `code`, because the abort in onData also shows up there, as a general write
    // error.
    if (transfer.tooLarge) {
        result_.error = "answer larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result_.error = api.easyStrerror(code);
    } else if (result_.status < 200 || result_.status >= 300) {
        result_.error = "HTTP status " + std::to_string(result_.status);
    } else {
        result_.success = true;
        return;
    }
    // A failed request keeps its status but no body, so a partial answer or an error page is not
    // taken for data.
    result_.body.clear();
}

}  // namespace fc
