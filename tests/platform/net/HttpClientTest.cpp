#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "support/LocalHttpServer.h"

using namespace vorda::net;
using vorda::test::LocalHttpServer;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    ~HttpClientTest() override { release = true; }

    std::atomic<bool> release{false};  // lets slow handlers end before the server stops
    LocalHttpServer server;
    HttpClient client;

    HttpRequest Request(Method method, const std::string& path)
    {
        HttpRequest r;
        r.method = method;
        r.url = server.Url(path);
        return r;
    }
};

TEST_F(HttpClientTest, EachMethodSendsItsBodyAndReadsStatusHeadersAndBody)
{
    const auto echo = [](const httplib::Request& req, httplib::Response& res) {
        res.status = 201;
        res.set_header("X-Method", req.method);
        res.set_header("X-Got", req.get_header_value("X-Sent"));
        res.set_header("X-Length", req.get_header_value("Content-Length"));
        res.set_content("[" + req.body + "]", "text/plain");
    };
    server.Server().Get("/echo", echo);
    server.Server().Post("/echo", echo);
    server.Server().Put("/echo", echo);
    server.Server().Delete("/echo", echo);
    server.Start();

    struct Case {
        Method method;
        std::string body;
    };
    for (const Case& c : {Case{Method::Get, ""}, Case{Method::Get, "{}"}, Case{Method::Post, "a=1"},
                          Case{Method::Post, ""}, Case{Method::Put, "put body"}, Case{Method::Delete, ""}}) {
        SCOPED_TRACE(std::string(MethodName(c.method)) + " '" + c.body + "'");
        auto request = Request(c.method, "/echo");
        request.body = c.body;
        request.headers.Add("X-Sent", "valor ção");
        const auto response = client.Send(request);
        EXPECT_EQ(response.status, 201);
        EXPECT_EQ(response.headers.Get("x-method"), std::string(MethodName(c.method)));
        EXPECT_EQ(response.headers.Get("X-GOT"), "valor ção");
        if (!c.body.empty()) {
            EXPECT_EQ(response.headers.Get("X-Length"), std::to_string(c.body.size()));
        }
        if (c.method != Method::Get) {  // the fake server reads no body of a GET
            EXPECT_EQ(response.body, "[" + c.body + "]");
        }
    }
}

TEST_F(HttpClientTest, ErrorStatusIsAResponseNotAnException)
{
    server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    server.Start();
    const auto response = client.Send(Request(Method::Get, "/missing"));
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "not here");
}

TEST_F(HttpClientTest, BasicAuthenticationReachesTheServer)
{
    server.Server().Get("/private", [](const httplib::Request& req, httplib::Response& res) {
        // "usuário:s3nh@:x" in base64
        const bool ok = req.get_header_value("Authorization") == "Basic dXN1w6FyaW86czNuaEA6eA==";
        res.status = ok ? 200 : 401;
    });
    server.Start();
    auto request = Request(Method::Get, "/private");
    EXPECT_EQ(client.Send(request).status, 401);
    request.basicAuth = BasicCredentials{"usuário", "s3nh@:x"};
    EXPECT_EQ(client.Send(request).status, 200);
    request.basicAuth = BasicCredentials{"usuário", "wrong"};
    EXPECT_EQ(client.Send(request).status, 401);
}

TEST_F(HttpClientTest, ReadTimeOutEndsASilentServerWithATimeoutError)
{
    server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 300 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("late", "text/plain");
    });
    server.Start();
    auto request = Request(Method::Get, "/slow");
    request.readTimeout = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    try {
        client.Send(request);
        FAIL() << "no time-out";
    } catch (const NetError& e) {
        EXPECT_EQ(e.Kind(), NetErrorKind::Timeout);
        EXPECT_NE(std::string(e.what()).find(request.url), std::string::npos) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

TEST_F(HttpClientTest, ReadTimeOutAlsoEndsASilentServerOnAKeptConnection)
{
    server.Server().Get("/fast",
                        [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 300 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("late", "text/plain");
    });
    server.Start();
    EXPECT_EQ(client.Send(Request(Method::Get, "/fast")).status, 200);  // the connection stays open
    auto request = Request(Method::Get, "/slow");
    request.readTimeout = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    try {
        client.Send(request);
        FAIL() << "no time-out";
    } catch (const NetError& e) {
        EXPECT_EQ(e.Kind(), NetErrorKind::Timeout);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

// The clients set the two limits equal, and a server that never answers meets both at once: the
// whole-request timer, counted from before the connection, usually fires first. Either way the
// user reads one text for one silence.
TEST_F(HttpClientTest, ASilentServerIsReportedAsASilenceWhenBothLimitsAreEqual)
{
    server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 300 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("late", "text/plain");
    });
    server.Start();
    auto request = Request(Method::Get, "/slow");
    request.readTimeout = request.totalTimeout = std::chrono::milliseconds(300);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        try {
            client.Send(request);
            FAIL() << "no time-out";
        } catch (const NetError& e) {
            EXPECT_EQ(e.Kind(), NetErrorKind::Timeout);
            EXPECT_NE(std::string(e.what()).find("no data received for 300 ms"), std::string::npos) << e.what();
        }
    }
}

TEST_F(HttpClientTest, TotalTimeOutBoundsTheWholeExchange)
{
    server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 300 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("late", "text/plain");
    });
    server.Start();
    auto request = Request(Method::Get, "/slow");
    request.totalTimeout = std::chrono::milliseconds(200);
    try {
        client.Send(request);
        FAIL() << "no time-out";
    } catch (const NetError& e) {
        EXPECT_EQ(e.Kind(), NetErrorKind::Timeout);
    }
}

TEST_F(HttpClientTest, AReplyDrippedByteByByteEndsAtTheTotalTimeOutAndSaysHowLongItRan)
{
    server.Server().Get("/drip", vorda::test::DripHandler(release, std::chrono::milliseconds(200)));
    server.Start();
    auto request = Request(Method::Get, "/drip");
    request.readTimeout = std::chrono::milliseconds(1000);  // never reached: a byte comes every 200 ms
    request.totalTimeout = std::chrono::milliseconds(1200);
    const auto start = std::chrono::steady_clock::now();
    try {
        client.Send(request);
        FAIL() << "no time-out";
    } catch (const NetError& e) {
        EXPECT_EQ(e.Kind(), NetErrorKind::Timeout);
        EXPECT_GE(e.Elapsed().count(), 1100);
        EXPECT_LT(e.Elapsed().count(), 2500);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

TEST_F(HttpClientTest, RefusedConnectionNamesTheUrlAndMasksEverySecret)
{
    HttpRequest request;
    const int port = vorda::test::UnusedLoopbackPort();
    request.url = "http://joao:Segredo1@127.0.0.1:" + std::to_string(port) + "/api?token=Tok%2Fen&id=7";
    request.basicAuth = BasicCredentials{"joao", "Segredo1"};
    request.secrets.Add("Tok/en");
    try {
        client.Send(request);
        FAIL() << "connected to a closed port";
    } catch (const NetError& e) {
        const std::string message = e.what();
        EXPECT_EQ(e.Kind(), NetErrorKind::Connect);
        EXPECT_NE(message.find("127.0.0.1:" + std::to_string(port) + "/api"), std::string::npos) << message;
        EXPECT_NE(message.find("id=7"), std::string::npos) << message;
        EXPECT_EQ(message.find("Segredo1"), std::string::npos) << message;
        EXPECT_EQ(message.find("Tok"), std::string::npos) << message;
        EXPECT_FALSE(e.Cause().empty());
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedUnlessTurnedOff)
{
    server.Server().Get("/old", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/new", 302);
        res.set_header("X-Hop", "old");
    });
    server.Server().Get(
        "/new", [](const httplib::Request&, httplib::Response& res) { res.set_content("arrived", "text/plain"); });
    server.Server().Get("/loop",
                        [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop", 302); });
    server.Start();

    const auto followed = client.Send(Request(Method::Get, "/old"));
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "arrived");
    EXPECT_EQ(followed.url, server.Url("/new"));
    EXPECT_FALSE(followed.headers.Has("X-Hop"));  // headers of the last response only

    auto request = Request(Method::Get, "/old");
    request.followRedirects = false;
    EXPECT_EQ(client.Send(request).status, 302);

    request = Request(Method::Get, "/loop");
    request.maxRedirects = 3;
    try {
        client.Send(request);
        FAIL() << "redirect loop not stopped";
    } catch (const NetError& e) {
        EXPECT_EQ(e.Kind(), NetErrorKind::TooManyRedirects);
    }
}

TEST_F(HttpClientTest, ValuesPlacedIntoPathAndQueryArriveUnchanged)
{
    std::string target, gotQuery, gotOther;
    server.Server().Get(".*", [&](const httplib::Request& req, httplib::Response&) {
        target = req.target;
        gotQuery = req.get_param_value("nome");
        gotOther = req.get_param_value("uf");
    });
    server.Start();
    const std::string segment = "São Paulo/SP?x=1#a";
    const std::string query = "a&b=c+d %25 ç#";
    const auto url =
        UrlBuilder(server.Url("/cidades/{cidade}/ceps?uf=SP")).Replace("{cidade}", segment).Query("nome", query).Str();
    HttpRequest request;
    request.url = url;
    EXPECT_EQ(client.Send(request).status, 200);
    const auto path = target.substr(0, target.find('?'));
    EXPECT_EQ(path, "/cidades/S%C3%A3o%20Paulo%2FSP%3Fx%3D1%23a/ceps");
    EXPECT_EQ(httplib::detail::decode_url(path, false), "/cidades/" + segment + "/ceps");
    EXPECT_EQ(gotQuery, query);
    EXPECT_EQ(gotOther, "SP");
}

TEST(UrlBuilder, EncodesEveryPlacedValueAndKeepsTheBase)
{
    EXPECT_EQ(UrlBuilder("https://h/api/").Path("a b/c").Path("ç").Str(), "https://h/api/a%20b%2Fc/%C3%A7");
    EXPECT_EQ(UrlBuilder("https://h/api?k=1").Path("x").Query("q", "&=").Str(), "https://h/api/x?k=1&q=%26%3D");
    EXPECT_EQ(UrlBuilder("https://h/{id}/{id}").Replace("{id}", "1/2").Str(), "https://h/1%2F2/1%2F2");
    EXPECT_EQ(FormBody({{"grant_type", "password"}, {"password", "a b&c"}}), "grant_type=password&password=a+b%26c");
}

TEST(MaskUrl, HidesUserPasswordAndSecretParameters)
{
    EXPECT_EQ(MaskUrl("https://u:p@h/x?Token=abc&id=1&senha=s#f"), "https://u:****@h/x?Token=****&id=1&senha=****#f");
    SecretMask mask;
    mask.Add("a b");
    EXPECT_EQ(MaskUrl("https://h/x?q=a%20b&r=a+b", mask), "https://h/x?q=****&r=****");
}

NetErrorKind FailureOf(HttpClient& client, const HttpRequest& request)
{
    try {
        client.Send(request);
    } catch (const NetError& e) {
        return e.Kind();
    }
    return NetErrorKind::HttpStatus;  // stands for "no failure"
}

// Verification of the server's certificate and host name is always on: a self-signed
// certificate fails unless it is named as a trust anchor, and then only for its own host name.
TEST(HttpClientTls, CertificateAndHostNameAreVerified)
{
    const auto dir = std::filesystem::temp_directory_path() / ("vorda_tls_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto cert = (dir / "cert.pem").string();
    const auto key = (dir / "key.pem").string();
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    httplib::SSLServer tls(cert.c_str(), key.c_str());
    tls.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secure", "text/plain"); });
    const int port = tls.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    auto client = std::make_unique<HttpClient>();
    HttpRequest request;
    request.url = "https://localhost:" + std::to_string(port) + "/";
    EXPECT_EQ(FailureOf(*client, request), NetErrorKind::Tls);
    request.caFile = cert;
    EXPECT_EQ(client->Send(request).body, "secure");
    request.url = "https://127.0.0.1:" + std::to_string(port) + "/";  // not the certificate's name
    EXPECT_EQ(FailureOf(*client, request), NetErrorKind::Tls);
    client.reset();  // its open connection would hold the server's stop

    tls.stop();
    thread.join();
    std::filesystem::remove_all(dir);
}

}  // namespace
