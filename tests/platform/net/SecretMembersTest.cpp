#include <gtest/gtest.h>

#include <string>

#include "platform/net/Secrets.h"

using vorda::net::MaskSecretMembers;

namespace {

struct Case {
    const char* body;
    const char* masked;
};

TEST(SecretMembers, CredentialMembersAreMaskedInJsonAndFormBodiesAndNothingElse)
{
    const Case cases[] = {
        // A provider's JSON sign-in and token replies; spacing and the other members stay.
        {R"({"operationCode":"op","userCode":"ana","uuid":"s3nh@"})",
         R"({"operationCode":"op","userCode":"ana","uuid":"****"})"},
        {R"({ "access_token" : "eyJ.abc\"def", "token_type": "bearer", "expires_in": 3600 })",
         R"({ "access_token" : "****", "token_type": "bearer", "expires_in": 3600 })"},
        {R"({"Token":12345,"data":{"Senha":"x","nome":"São"}})",
         R"({"Token":"****","data":{"Senha":"****","nome":"São"}})"},
        // A member whose value is an object is walked into, not masked whole.
        {R"({"token":{"value":"t"},"password":null})", R"({"token":{"value":"t"},"password":"****"})"},
        // JSON inside a longer text (a log line).
        {R"(Erro ao executar {"token":"abc"})", R"(Erro ao executar {"token":"****"})"},
        // The OAuth2 password grant.
        {"password=p%40ss&username=ana&grant_type=password", "password=****&username=ana&grant_type=password"},
        // A value that merely equals a member name, and texts without members, stay.
        {R"({"nome":"password","id":"token"})", R"({"nome":"password","id":"token"})"},
        {"", ""},
        {"not json at all", "not json at all"},
        {R"({"token":"unterminated)", R"({"token":"****")"},
        // A quoted authorization keeps its scheme and loses its credential.
        {"Authorization: Bearer eyJ.a-b_c= (recusado)", "Authorization: Bearer **** (recusado)"},
        {R"({"message":"basic dm9yZGE6eA== negado"})", R"({"message":"basic **** negado"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(MaskSecretMembers(c.body), c.masked) << c.body;
}

}  // namespace
