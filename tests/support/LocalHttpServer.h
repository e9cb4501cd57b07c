#pragma once
// A small HTTP server on 127.0.0.1 inside a test, standing for an outside service.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace vorda::test {

// Register the handlers on Server(), then Start(); the server listens on a free port of the
// loopback address in a thread of its own until it is stopped or destroyed.
class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Server() { return server_; }

    void Start()
    {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("test server could not bind to 127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the server runs: wait for it, so that Stop always ends it.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void Stop()
    {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

    int Port() const { return port_; }
    std::string Url(std::string_view path = "") const
    {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// A handler that answers 200 with a body sent one byte every `interval`, so that no read ever
// waits long for data: only a time-out of the whole request ends it. It stops when `stop` is set
// or the client has gone; it waits between bytes, in steps short enough for the server to stop.
inline httplib::Server::Handler DripHandler(const std::atomic<bool>& stop, std::chrono::milliseconds interval,
                                            std::string contentType = "application/json")
{
    return [&stop, interval, contentType](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(contentType, [&stop, interval](std::size_t, httplib::DataSink& sink) {
            if (stop || !sink.write(" ", 1)) return false;
            for (auto waited = std::chrono::milliseconds(0); waited < interval && !stop;
                 waited += std::chrono::milliseconds(20))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return !stop.load();
        });
    };
}

// A loopback port on which nothing listens: bound once, then released.
inline int UnusedLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(fd);
    if (!bound) throw std::runtime_error("no free loopback port");
    return ntohs(address.sin_port);
}

}  // namespace vorda::test
