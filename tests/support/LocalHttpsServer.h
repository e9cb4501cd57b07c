/*
 * Gives each test server its own key and certificate in a folder of its own. The constructor
 * creates the folder, has the openssl program write both files there and builds the server from
 * them, so handlers can be registered at once. Start binds a free port, listens on a second thread
 * and returns once the server runs; Url carries a usable port only after that. The destructor
 * stops the server before it deletes the folder.
 */
#pragma once
// A small HTTPS server on 127.0.0.1 inside a test, with a self-signed certificate for
// "localhost" made when it is created; clients trust it through CaFile().
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace vorda::test {

class LocalHttpsServer {
public:
    LocalHttpsServer() : dir_(NewDir())
    {
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
            "-subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout " +
            Key() + " -out " + CaFile() + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
        server_ = std::make_unique<httplib::SSLServer>(CaFile().c_str(), Key().c_str());
    }
    ~LocalHttpsServer()
    {
        Stop();
        std::filesystem::remove_all(dir_);
    }
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    httplib::Server& Server() { return *server_; }

    void Start()
    {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("test server could not bind to 127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Clients must be gone first: an open connection holds the server's stop.
    void Stop()
    {
        // Not joinable before Start or after an earlier Stop, so the destructor may call this
        // again.
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }

    std::string CaFile() const { return (dir_ / "cert.pem").string(); }
    std::string Url(std::string_view path = "") const
    {
        return "https://localhost:" + std::to_string(port_) + std::string(path);
    }

private:
    static std::filesystem::path NewDir()
    {
        static std::atomic<int> counter{0};
        // The process id separates test programs running side by side, the counter the servers
        // within one: process 4321 first gets vorda_https_4321_1.
        auto dir = std::filesystem::temp_directory_path() /
                   ("vorda_https_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(dir);
        return dir;
    }
    std::string Key() const { return (dir_ / "key.pem").string(); }

    std::filesystem::path dir_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace vorda::test
