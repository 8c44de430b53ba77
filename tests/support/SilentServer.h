/*
 * Runs one background thread that polls a stop pipe, the listening socket and all open
 * connections. The constructor starts it once the port is known, and the destructor wakes it
 * through the pipe and waits for it. Only the atomic request count is shared with callers while it
 * runs.
 */
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A server on 127.0.0.1 that accepts every connection, reads the request and never answers: a configuration
// server that hangs. The connections stay open until it goes.
class SilentServer {
public:
    // The port is left at zero, so the system picks a free one and getsockname reads it back. The
    // thread starts last because serve() uses the sockets and the pipe.
    SilentServer() {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (listen_ < 0 || bind(listen_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(listen_, 16) != 0 ||
            getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0 || pipe(stop_) != 0)
            throw std::runtime_error("no silent server");
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The byte ends a poll that has no timeout. Joining comes before closing, so the thread never
    // polls a closed descriptor.
    ~SilentServer() {
        char c = 0;
        (void)!write(stop_[1], &c, 1);
        thread_.join();
        close(stop_[0]);
        close(stop_[1]);
        close(listen_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Requests whose head has arrived whole.
    int requests() const { return requests_.load(); }

private:
    struct Connection {
        int fd;
        std::string head;
        bool counted = false;
    };

    // Entry i of `fds` belongs to open[i - 2]. A new connection is appended and dead ones are
    // erased only after the loop, so the indices hold within a round.
    void serve() {
        std::vector<Connection> open;
        while (true) {
            std::vector<pollfd> fds{{stop_[0], POLLIN, 0}, {listen_, POLLIN, 0}};
            for (auto& c : open) fds.push_back({c.fd, POLLIN, 0});
            if (poll(fds.data(), fds.size(), -1) < 0) continue;
            if (fds[0].revents) break;
            if (fds[1].revents & POLLIN)
                if (int fd = accept(listen_, nullptr, nullptr); fd >= 0) open.push_back({fd, {}});
            for (size_t i = 2; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
                Connection& c = open[i - 2];
                char buf[4096];
                ssize_t n = read(c.fd, buf, sizeof buf);
                if (n > 0) c.head.append(buf, size_t(n));
                // Searches all that was gathered, as the blank line may be split between two
                // reads.
                if (!c.counted && c.head.find("\r\n\r\n") != std::string::npos) {
                    c.counted = true;
                    ++requests_;
                }
                if (n <= 0) {
                    close(c.fd);
                    c.fd = -1;
                }
            }
            std::erase_if(open, [](const Connection& c) { return c.fd < 0; });
        }
        for (auto& c : open) close(c.fd);
    }

    int listen_ = -1;
    int stop_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::thread thread_;
};
