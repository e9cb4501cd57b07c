// What an HTTP exchange refuses: an https request sent on to a plain http address, a redirect
// that would change the request, a reply larger than the limit, a header field that libcurl would
// cut.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/LocalHttpsServer.h"

using namespace vorda::net;
using vorda::test::LocalHttpServer;
using vorda::test::LocalHttpsServer;

namespace {

// An https service that redirects, and a plain http one that counts what reaches it.
class Redirects : public ::testing::Test {
protected:
    void SetUp() override
    {
        plain.Server().Post("/clear", [this](const httplib::Request& req, httplib::Response&) {
            ++plainHits;
            plainBody = req.body;
        });
        plain.Server().Get("/clear", [this](const httplib::Request&, httplib::Response&) { ++plainHits; });
        plain.Start();
        secure.Server().Get("/moved", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(plain.Url("/clear"), status);
        });
        secure.Server().Post("/moved", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(plain.Url("/clear"), status);
        });
        secure.Server().Post("/hop", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(secure.Url("/arrived"), 307);
        });
        secure.Server().Post("/arrived", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("got " + req.body, "text/plain");
        });
        secure.Start();
    }

    HttpRequest To(Method method, const std::string& path)
    {
        HttpRequest request;
        request.method = method;
        request.url = secure.Url(path);
        request.caFile = secure.CaFile();
        return request;
    }

    // The port of the https service, and an address on it under another host name.
    std::string Port() const
    {
        const std::string url = secure.Url();
        return url.substr(url.rfind(':') + 1);
    }
    std::string Other(const std::string& path) const { return "https://127.0.0.1:" + Port() + path; }

    void TearDown() override { client.reset(); }  // before the servers stop

    LocalHttpServer plain;
    LocalHttpsServer secure;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
    std::atomic<int> plainHits{0};
    std::string plainBody;
    int status = 307;
};

TEST_F(Redirects, AnHttpsRequestIsNeverSentOnToPlainHttp)
{
    struct Case {
        Method method;
        int status;
    };
    for (const Case c :
         {Case{Method::Get, 302}, Case{Method::Post, 301}, Case{Method::Post, 307}, Case{Method::Post, 308}}) {
        SCOPED_TRACE(std::string(MethodName(c.method)) + " " + std::to_string(c.status));
        status = c.status;
        auto request = To(c.method, "/moved");
        request.body = c.method == Method::Post ? "<token>segredo</token>" : "";
        try {
            client->Send(request);
            ADD_FAILURE() << "the redirect to http was followed";
        } catch (const NetError& e) {
            EXPECT_EQ(e.Kind(), NetErrorKind::InsecureRedirect) << e.what();
            EXPECT_NE(std::string(e.what()).find("not https"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(plainHits, 0);
    EXPECT_EQ(plainBody, "");
}

TEST_F(Redirects, AnHttpsRedirectToHttpsIsFollowedWithItsBody)
{
    auto request = To(Method::Post, "/hop");
    request.body = "corpo";
    const auto response = client->Send(request);
    EXPECT_EQ(response.body, "got corpo");
    EXPECT_EQ(response.url, secure.Url("/arrived"));
}

// The same server under another name is another host: a body or credentials meant for the first
// never go on to it, whatever the redirect's status.
TEST_F(Redirects, ABodyOrCredentialsAreNotSentOnToAnotherHost)
{
    std::atomic<int> arrived{0};
    secure.Server().Post("/away", [this](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(Other("/elsewhere"), status);
    });
    secure.Server().Get("/away", [this](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(Other("/elsewhere"), status);
    });
    secure.Server().Post("/elsewhere", [&arrived](const httplib::Request&, httplib::Response&) { ++arrived; });
    secure.Server().Get("/elsewhere", [&arrived](const httplib::Request&, httplib::Response&) { ++arrived; });
    struct Case {
        const char* name;
        Method method;
        int status;
        bool basicAuth;
        const char* header;
    };
    const Case cases[] = {
        {"SOAP body, 307", Method::Post, 307, false, nullptr},
        {"SOAP body, 308", Method::Post, 308, false, nullptr},
        {"body, 302", Method::Post, 302, false, nullptr},
        {"basic authentication", Method::Get, 302, true, nullptr},
        {"bearer token", Method::Get, 307, false, "Bearer segredo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        status = c.status;
        auto request = To(c.method, "/away");
        if (c.method == Method::Post) request.body = "<token>segredo</token>";
        if (c.basicAuth) request.basicAuth = BasicCredentials{"usuario", "segredo"};
        if (c.header) request.headers.Set("Authorization", c.header);
        try {
            client->Send(request);
            ADD_FAILURE() << "the redirect to another host was followed";
        } catch (const NetError& e) {
            EXPECT_EQ(e.Kind(), NetErrorKind::InsecureRedirect) << e.what();
            const std::string from = "localhost:" + Port(), to = "127.0.0.1:" + Port();
            EXPECT_NE(std::string(e.what()).find("a redirect from " + from + " to " + to + " was not followed"),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(arrived, 0);
}

// A redirect is followed by the same request, method and body unchanged, or not at all: a POST or
// PUT moved by 301 or 302, and anything but a GET answered 303, fail naming the address, and the
// address it names receives nothing (no GET that could pass for the answer).
TEST(RedirectsOnOneServer, ARedirectIsFollowedByTheSameRequestOrFailsNamingTheAddress)
{
    LocalHttpServer server;
    std::mutex lock;
    std::vector<std::string> received;  // "METHOD /path body", in order
    int status = 0;
    const auto record = [&](const httplib::Request& req) {
        std::lock_guard guard(lock);
        received.push_back(req.method + " " + req.path + " " + req.body);
    };
    const auto moved = [&](const httplib::Request& req, httplib::Response& res) {
        record(req);
        res.set_redirect("/new?from=old", status);
    };
    const auto arrived = [&](const httplib::Request& req, httplib::Response& res) {
        record(req);
        res.set_content("arrived " + req.method, "text/plain");
    };
    server.Server().Get("/old", moved).Post("/old", moved).Put("/old", moved).Delete("/old", moved);
    server.Server().Get("/new", arrived).Post("/new", arrived).Put("/new", arrived).Delete("/new", arrived);
    server.Start();
    HttpClient client;

    struct Case {
        Method method;
        int status;
        bool followed;
    };
    const Case cases[] = {
        {Method::Post, 301, false},   {Method::Post, 302, false}, {Method::Post, 303, false},
        {Method::Put, 301, false},    {Method::Put, 302, false},  {Method::Put, 303, false},
        {Method::Delete, 303, false}, {Method::Post, 307, true},  {Method::Post, 308, true},
        {Method::Put, 307, true},     {Method::Put, 308, true},   {Method::Delete, 301, true},
        {Method::Delete, 302, true},  {Method::Get, 301, true},   {Method::Get, 302, true},
        {Method::Get, 303, true},
    };
    for (const Case& c : cases) {
        const std::string method(MethodName(c.method));
        SCOPED_TRACE(method + " " + std::to_string(c.status));
        received.clear();
        status = c.status;
        HttpRequest request;
        request.method = c.method;
        request.url = server.Url("/old");
        // A GET with a token follows its redirects as a request with a body does.
        if (c.method == Method::Get)
            request.headers.Set("Authorization", "Bearer segredo");
        else
            request.body = "corpo-" + std::to_string(c.status);
        const std::string sent = method + " /old " + request.body;
        if (c.followed) {
            const auto response = client.Send(request);
            EXPECT_EQ(response.status, 200);
            EXPECT_EQ(response.body, "arrived " + method);
            EXPECT_EQ(received, (std::vector<std::string>{sent, method + " /new " + request.body}));
            continue;
        }
        try {
            client.Send(request);
            ADD_FAILURE() << "the redirect was followed";
        } catch (const RedirectError& e) {
            EXPECT_EQ(e.Kind(), NetErrorKind::RedirectNotFollowed);
            EXPECT_EQ(e.Status(), c.status);
            EXPECT_EQ(e.Location(), server.Url("/new?from=old"));
            EXPECT_NE(std::string(e.what()).find("HTTP " + std::to_string(c.status) + " moved the " + method + " to " +
                                                 server.Url("/new?from=old")),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(received, std::vector<std::string>{sent}) << "the body went once, nothing went to the new address";
    }
}

class Replies : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.Server().Get("/sized", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'a'), "text/plain");
        });
        server.Server().Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string part(1000, 'b');
                for (int i = 0; i < 5; ++i) sink.write(part.data(), part.size());
                sink.done();
                return true;
            });
        });
        server.Server().Get("/headers", [this](const httplib::Request& req, httplib::Response&) {
            ++hits;
            received = req.get_header_value("X-Valor");
        });
        server.Start();
    }

    HttpClient client;
    std::atomic<int> hits{0};
    std::string received;
    LocalHttpServer server;  // last: stopped before the state its handlers use goes
};

TEST_F(Replies, ABodyOverTheLimitFailsWithItsSizeNamed)
{
    for (const char* path : {"/sized", "/chunked"}) {
        SCOPED_TRACE(path);
        HttpRequest request;
        request.url = server.Url(path);
        request.maxResponseBytes = 4999;
        try {
            client.Send(request);
            ADD_FAILURE() << "a reply of 5000 bytes was taken";
        } catch (const NetError& e) {
            EXPECT_NE(std::string(e.what()).find("larger than 4999 bytes"), std::string::npos) << e.what();
        }
        request.maxResponseBytes = 5000;
        EXPECT_EQ(client.Send(request).body.size(), 5000u);
    }
}

TEST_F(Replies, AHeaderValueWithANulIsRefusedNotCut)
{
    HttpRequest request;
    request.url = server.Url("/headers");
    request.headers.Add("X-Valor", std::string("antes\0depois", 12));
    EXPECT_THROW(client.Send(request), std::invalid_argument);
    EXPECT_EQ(hits, 0);
    request.headers.Set("X-Valor", "inteiro");
    client.Send(request);
    EXPECT_EQ(received, "inteiro");
}

}  // namespace
