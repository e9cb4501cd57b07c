#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/net/Json.h"
#include "platform/net/Rest.h"
#include "support/LocalHttpServer.h"

using namespace vorda::net;
using vorda::test::LocalHttpServer;

namespace {

// A provider's API: it answers with what it received, so each test reads the request back.
class RestClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto echo = [](const httplib::Request& req, httplib::Response& res) {
            Json reply;
            reply["method"] = req.method;
            reply["target"] = req.target;
            reply["authorization"] = req.get_header_value("Authorization");
            reply["contentType"] = req.get_header_value("Content-Type");
            reply["body"] = req.body;
            res.set_content(reply.dump(), "application/json");
        };
        server.Server().Get(".*", echo);
        server.Server().Post(".*", echo);
        server.Server().Put(".*", echo);
        server.Server().Delete(".*", echo);
        server.Start();
        client.SetBaseUrl(server.Url("/api/"));
    }

    Json Echo(const RestRequest& request)
    {
        const auto response = client.Execute(request);
        EXPECT_EQ(response.status, 200);
        return ParseJsonObjectReply(response.content);
    }

    LocalHttpServer server;
    RestClient client;
};

TEST_F(RestClientTest, BasicAndBearerAuthenticatorsStayOnTheClientAcrossResets)
{
    client.SetAuthenticator(std::make_shared<BasicAuthenticator>("integra", "s3nha"));
    EXPECT_EQ(Echo(RestRequest(Method::Get, "x"))["authorization"], "Basic aW50ZWdyYTpzM25oYQ==");

    client.SetAuthenticator(std::make_shared<BearerAuthenticator>("tok-123"));
    client.Reset();
    client.SetBaseUrl(server.Url("/api"));
    EXPECT_EQ(Echo(RestRequest(Method::Get, "x"))["authorization"], "Bearer tok-123");
}

TEST_F(RestClientTest, JsonBodyKeepsItsMemberOrder)
{
    Json body;
    body["operationCode"] = "7";
    body["userCode"] = "usuário";
    body["uuid"] = "a-b";
    const auto echo = Echo(RestRequest(Method::Post, "login").SetJsonBody(body));
    EXPECT_EQ(echo["body"], R"({"operationCode":"7","userCode":"usuário","uuid":"a-b"})");
    EXPECT_EQ(echo["contentType"], "application/json");
    EXPECT_EQ(echo["method"], "POST");
}

TEST_F(RestClientTest, FormParametersMakeAnEncodedBodyInTheirOrder)
{
    RestRequest request(Method::Post);
    request.AddParameter("password", "p&ss w=rd", ParameterKind::Form, true)
        .AddParameter("username", "joão", ParameterKind::Form)
        .AddParameter("grant_type", "password", ParameterKind::Form);
    const auto echo = Echo(request);
    EXPECT_EQ(echo["body"], "password=p%26ss+w%3Drd&username=jo%C3%A3o&grant_type=password");
    EXPECT_EQ(echo["contentType"], "application/x-www-form-urlencoded");
    EXPECT_EQ(echo["target"], "/api/");
}

TEST_F(RestClientTest, SegmentsAndQueryValuesAreEncodedWherePlaced)
{
    RestRequest request(Method::Delete, "/pedidos/{id}/itens/{id}");
    request.AddParameter("id", "12/3 4", ParameterKind::UrlSegment).AddParameter("filtro", "a&b=c");
    EXPECT_EQ(Echo(request)["target"], "/api/pedidos/12%2F3%204/itens/12%2F3%204?filtro=a%26b%3Dc");
}

// The client's time-out is the whole request's: a reply that keeps coming, a byte at a time,
// ends when it is spent, however often a byte arrives.
TEST(RestClient, TheTimeOutBoundsTheWholeRequestOfAReplyThatDrips)
{
    std::atomic<bool> stop{false};
    LocalHttpServer dripping;
    dripping.Server().Get(".*", vorda::test::DripHandler(stop, std::chrono::milliseconds(250)));
    dripping.Start();
    RestClient client(dripping.Url("/"));
    client.SetTimeout(std::chrono::milliseconds(1500));
    const auto start = std::chrono::steady_clock::now();
    try {
        client.Execute(RestRequest(Method::Get, "lento"));
        ADD_FAILURE() << "no time-out";
    } catch (const NetError& e) {
        EXPECT_EQ(e.Kind(), NetErrorKind::Timeout) << e.what();
    }
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(1400));
    EXPECT_LT(took, std::chrono::milliseconds(3000));
    stop = true;
}

TEST(RestClient, ServerErrorsRaiseWithStatusAndBodyButNoSecret)
{
    LocalHttpServer failing;
    failing.Server().Get(".*", [](const httplib::Request& req, httplib::Response& res) {
        res.status = req.path == "/missing" ? 404 : 503;
        res.set_content(R"({"erro":"indisponível"})", "application/json");
    });
    failing.Start();
    RestClient client(failing.Url("/"));
    client.SetAuthenticator(std::make_shared<BearerAuthenticator>("SEGREDO"));

    const RestRequest secretQuery(Method::Get, "rota?token=SEGREDO&x=1");
    try {
        client.Execute(secretQuery);
        FAIL() << "a 503 did not raise";
    } catch (const HttpStatusError& e) {
        EXPECT_EQ(e.Status(), 503);
        EXPECT_EQ(e.Body(), R"({"erro":"indisponível"})");
        EXPECT_EQ(std::string(e.what()).find("SEGREDO"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("503"), std::string::npos) << e.what();
    }

    const auto missing = client.Execute(RestRequest(Method::Get, "missing"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.JsonValue().value()["erro"], "indisponível");

    client.SetRaiseServerErrors(false);
    EXPECT_EQ(client.Execute(RestRequest(Method::Get, "x")).status, 503);
}

TEST(JsonReply, OnlyJsonCountsAndAnObjectIsRequiredWhereAsked)
{
    EXPECT_FALSE(ParseJsonReply("<html>erro</html>"));
    EXPECT_FALSE(ParseJsonReply(""));
    EXPECT_FALSE(ParseJsonReply(R"({"a":1)"));
    EXPECT_TRUE(ParseJsonReply("[1,2]")->is_array());
    EXPECT_THROW(ParseJsonObjectReply("[1,2]"), JsonReplyError);
    EXPECT_THROW(ParseJsonObjectReply("token"), JsonReplyError);

    const auto object = ParseJsonObjectReply(R"({"z":1,"a":{"s":"[{"}})");
    EXPECT_EQ(object.begin().key(), "z");  // the service's member order
    EXPECT_EQ(object["a"]["s"], "[{");
}

TEST(JsonReply, NestingBeyondAnyServiceReplyIsNotJson)
{
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(ParseJsonReply(deep));
    const std::string fine = std::string(50, '[') + std::string(50, ']');
    EXPECT_TRUE(ParseJsonReply(fine));
}

}  // namespace
