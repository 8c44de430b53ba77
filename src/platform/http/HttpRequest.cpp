#include "HttpRequest.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>

namespace fc {

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    std::string* body;
    size_t limit;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body->size() + n > t->limit) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body->append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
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
    cancelled_ = true;
    if (worker_.joinable()) worker_.join();
}

void HttpRequest::start(std::string url, std::string postBody, bool post, HttpLimits limits) {
    if (!allowedUrl(url)) {
        result_.error = "address refused: " + url;
        done_.store(true, std::memory_order_release);
        return;
    }
    globalInit();
    worker_ = std::thread([this, url = std::move(url), postBody = std::move(postBody), post, limits] {
        run(url, postBody, post, limits);
        done_.store(true, std::memory_order_release);
    });
}

void HttpRequest::run(const std::string& url, const std::string& postBody, bool post, const HttpLimits& limits) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        result_.error = "no HTTP handle";
        return;
    }
    Transfer transfer{&result_.body, limits.maxBodyBytes, false, &cancelled_};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(postBody.size()));
    }
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result_.status);
    curl_easy_cleanup(curl);
    if (transfer.tooLarge) {
        result_.error = "answer larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result_.error = curl_easy_strerror(code);
    } else if (result_.status < 200 || result_.status >= 300) {
        result_.error = "HTTP status " + std::to_string(result_.status);
    } else {
        result_.success = true;
        return;
    }
    result_.body.clear();
}

}  // namespace fc
