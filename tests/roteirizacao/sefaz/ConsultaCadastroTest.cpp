// The registration look-up through the fiscal-document manager: the request, the verdicts of the
// registry's answers, the one-day cache and the failures that leave a customer unchecked.
#include <gtest/gtest.h>

#include <string>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Biblioteca.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/text/DateTime.h"
#include "platform/ui/ScriptedUser.h"
#include "roteirizacao/CadastroSefaz.h"
#include "roteirizacao/U_SEFAZ.h"

namespace vorda::test {
namespace {

using roteirizacao::TF_SEFAZ;

constexpr const char* kDocumentoConsultaCadastro = "12345678000195";
constexpr const char* kSenhaEdoc = "S3nh@-do-eDoc";
const double kAgora = text::EncodeDateTime({2026, 12, 14}) + 0.5;

class ConsultaCadastro : public ::testing::Test {
protected:
    ConsultaCadastro()
    {
        db::SetServerClock([this] { return agora; });
        lib.host.Exec("UPDATE \"VORDA_FIS.EMPRESA\" SET CGC = '11.222.333/0001-81' WHERE CODIGO_EMPRESA = 1");
        lib.host.Exec("UPDATE \"VORDA_FIS.EMPRESA\" SET CGC = '22.333.444/0001-90' WHERE CODIGO_EMPRESA = 2");
        Parametros(1, "127.0.0.1", "M");
        lib.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        lib.host.Exec(
            "INSERT INTO \"VORDA_FIN.CLIENTE\" (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, TIPO_PESSOA, INSCRICAO_ESTADUAL) "
            "VALUES (101, 'Bom Preço', '12.345.678/0001-95', 'J', '10.876.543-2')");
        sefaz.reset(ui::Create<TF_SEFAZ>(&frame_roteirizacao::Application()));
    }
    ~ConsultaCadastro() override { db::SetServerClock(nullptr); }

    void Parametros(int empresa, const std::string& host, const std::string& mensageiro, int porta = 0) const
    {
        lib.host.Exec("DELETE FROM \"VORDA_NFE.PARAMETROS\" WHERE CODIGO_EMPRESA = " + std::to_string(empresa));
        lib.host.Exec(
            "INSERT INTO \"VORDA_NFE.PARAMETROS\" (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, "
            "EDOC_SENHA, MENSAGEIRO) VALUES (" +
            std::to_string(empresa) + ", '" + host + "', " + std::to_string(porta ? porta : manager.servidor.Port()) +
            ", 'grupo a&b', 'edoc', '" + kSenhaEdoc + "', '" + mensageiro + "')");
    }
    int Consulta(const std::string& documento = kDocumentoConsultaCadastro, double empresa = 1)
    {
        return sefaz->ConsultaCNPJ(documento, "GO", empresa);
    }
    std::string Guardadas() const { return lib.host.Text("SELECT COUNT(*) FROM \"VORDA.CACHE_CADASTRO\""); }

    double agora = kAgora;
    Biblioteca lib;
    Gerenciador manager;
    ui::ScriptedUser user;
    ui::ScopedUser scope{user};
    ui::Owned<TF_SEFAZ> sefaz;
};

TEST_F(ConsultaCadastro, TheManagersRequestCarriesTheAccountAndEncodedValuesAndAnActiveAnswerFillsTheRecord)
{
    manager.respostas[kDocumentoConsultaCadastro] = Ativo();
    EXPECT_EQ(Consulta("12.345.678/0001-95"), TF_SEFAZ::kAtivo);
    const auto pedidos = manager.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].query, "grupo=grupo%20a%26b&cnpj=11222333000181&CNPJConsCad=12345678000195&UF=GO");
    EXPECT_EQ(pedidos[0].cabecalhos.at("encode"), "true");
    EXPECT_EQ(pedidos[0].cabecalhos.at("cnpj"), "11222333000181");
    EXPECT_EQ(pedidos[0].cabecalhos.at("grupo"), "grupo a&b");
    EXPECT_EQ(pedidos[0].cabecalhos.at("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(pedidos[0].cabecalhos.at("Authorization"), "Basic ZWRvYzpTM25oQC1kby1lRG9j");
    const auto& c = sefaz->XMLCadastro;
    EXPECT_EQ(c.SituacaoRetorno, "111");
    EXPECT_EQ(c.MotivoRetorno, "Consulta cadastro com uma ocorrência");
    EXPECT_EQ(c.SituacaoCadastro, "1");
    EXPECT_EQ(c.Nome, "SUPERMERCADO BOM PRE&CO LTDA") << "entities decoded";
    EXPECT_EQ(c.Fantasia, "BOM PRECO");
    EXPECT_EQ(c.IE, "109876543");
    EXPECT_EQ(c.Endereco, "RUA 7, QD 5");
    EXPECT_EQ(c.Numero, "120");
    EXPECT_EQ(c.Bairro, "SETOR OESTE");
    EXPECT_EQ(c.Cidade, "GOIANIA");
    EXPECT_EQ(c.CEP, "74110-060");
    EXPECT_EQ(c.UF, "GO");
    EXPECT_EQ(c.RegimeApuracao, "NORMAL");
    EXPECT_EQ(c.CNAE, "4711302");
    EXPECT_EQ(c.XML, Ativo());
    EXPECT_EQ(sefaz->R_endereco1->Caption(), "RUA 7, QD 5 120 SETOR OESTE GOIANIA-GO");
    EXPECT_EQ(sefaz->LProgresso->Caption(), "Retorno: 111 - Consulta cadastro com uma ocorrência");
}

TEST_F(ConsultaCadastro, TheVerdictsOfTheRegistrysAnswers)
{
    struct Caso {
        const char* nome;
        std::string resposta;
        int verdicto;
        bool guardada;
    };
    const Caso casos[] = {
        {"active", Ativo(), TF_SEFAZ::kAtivo, true},
        {"not active", Inativo(), TF_SEFAZ::kInativo, true},
        {"exempt: not a taxpayer", Isento(), TF_SEFAZ::kSemCadastro, false},
        {"exempt: a CPF not a taxpayer",
         Resposta("264", "Rejeição: CPF da consulta não cadastrado como contribuinte na UF"), TF_SEFAZ::kSemCadastro,
         false},
        // The request itself refused: the registry said nothing of the customer.
        {"throttled", Resposta("656", "Rejeição: Consumo Indevido"), TF_SEFAZ::kNaoConsultado, false},
        {"service stopped", Resposta("108", ""), TF_SEFAZ::kNaoConsultado, false},
        {"a status no table knows", Resposta("999", "Rejeição: Erro não catalogado"), TF_SEFAZ::kNaoConsultado, false},
        {"exception", "EspdManNFeException|Falha; EXCEPTION na SEFAZ", TF_SEFAZ::kNaoConsultado, false},
        {"not XML", "<html><body>Proxy error", TF_SEFAZ::kNaoConsultado, false},
        {"no status", Resposta("", "sem situação"), TF_SEFAZ::kNaoConsultado, false},
        {"one, none in the reply", Resposta("111", "Uma"), TF_SEFAZ::kNaoConsultado, false},
        {"several, none in the reply", Resposta("112", "Várias"), TF_SEFAZ::kNaoConsultado, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        lib.host.Exec("DELETE FROM \"VORDA.CACHE_CADASTRO\"");
        manager.respostas[kDocumentoConsultaCadastro] = caso.resposta;
        EXPECT_EQ(Consulta(), caso.verdicto);
        EXPECT_EQ(Guardadas(), caso.guardada ? "1" : "0");
    }
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "A resposta 112 da consulta de cadastro não traz nenhum cadastro");
    // A refusal without its reason text gets the registry's.
    manager.respostas[kDocumentoConsultaCadastro] = Resposta("108", "");
    Consulta();
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Serviço Paralisado Momentaneamente (curto prazo)");
    manager.respostas[kDocumentoConsultaCadastro] = "EspdManNFeException|Falha; EXCEPTION na SEFAZ";
    Consulta();
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Falha  na SEFAZ");
    EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, "");
}

TEST_F(ConsultaCadastro, SeveralRegistrationsStopAtTheCustomersOwnStateRegistration)
{
    // The customer's registration is the second block's; the third is active but never reached.
    manager.respostas[kDocumentoConsultaCadastro] =
        Resposta("112", "Consulta cadastro com mais de uma ocorrência",
                 Bloco("111111111", "0", "FILIAL UM") +
                     Bloco("10.876.543-2", "0", "FILIAL DOIS",
                           "<ender><xLgr>RUA 9</xLgr><nro>1</nro><xBairro>CENTRO</xBairro><cMun>5208707</cMun>"
                           "<xMun>-</xMun><CEP>74000000</CEP></ender>") +
                     Bloco("333333333", "1", "FILIAL TRES"));
    lib.host.Exec(
        "INSERT INTO \"VORDA_FIN.CIDADE\" (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES "
        "(1, 'Goiânia', 'GO', 5208707), (2, 'Outra', 'SP', 5208707)");
    EXPECT_EQ(Consulta(), TF_SEFAZ::kInativo);
    const auto& c = sefaz->XMLCadastro;
    EXPECT_EQ(c.Nome, "FILIAL DOIS");
    EXPECT_EQ(c.IE, "10.876.543-2");
    EXPECT_EQ(c.Cidade, "Goiânia") << "the city of the IBGE code in the reply's state";
    EXPECT_EQ(c.CEP, "74000-000");
    EXPECT_EQ(c.SituacaoRetorno, "112");

    // Without the customer's registration the walk stops at the first active block.
    lib.host.Exec("UPDATE \"VORDA_FIN.CLIENTE\" SET INSCRICAO_ESTADUAL = '999'");
    lib.host.Exec("DELETE FROM \"VORDA.CACHE_CADASTRO\"");
    EXPECT_EQ(Consulta(), TF_SEFAZ::kAtivo);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "FILIAL TRES");
}

TEST_F(ConsultaCadastro, AnAnswerIsKeptForADayPerDocumentAndState)
{
    manager.respostas[kDocumentoConsultaCadastro] = Inativo();
    EXPECT_EQ(Consulta(), TF_SEFAZ::kInativo);
    manager.respostas[kDocumentoConsultaCadastro] = Ativo();
    agora = kAgora + 23.0 / 24;
    EXPECT_EQ(Consulta(), TF_SEFAZ::kInativo) << "read from the cache";
    EXPECT_EQ(manager.Pedidos().size(), 1u);
    EXPECT_EQ(sefaz->ConsultaCNPJ(kDocumentoConsultaCadastro, "SP", 1), TF_SEFAZ::kAtivo)
        << "another state is another answer";
    EXPECT_EQ(manager.Pedidos().size(), 2u);
    agora = kAgora + 25.0 / 24;
    EXPECT_EQ(Consulta(), TF_SEFAZ::kAtivo) << "a day later the registry is asked again";
    EXPECT_EQ(manager.Pedidos().size(), 3u);
    EXPECT_EQ(lib.host.Text("SELECT GROUP_CONCAT(UF, ',') FROM (SELECT UF FROM \"VORDA.CACHE_CADASTRO\" ORDER BY UF)"),
              "GO,SP");

    // Two days later the writing of one answer clears the old ones.
    agora = kAgora + 4;
    manager.respostas["99999999000191"] = Ativo();
    Consulta("99999999000191");
    EXPECT_EQ(Guardadas(), "1");

    // A reply of more than 4000 characters is used but not kept; a kept reply without status is ignored.
    manager.respostas["55555555000155"] = Resposta("111", std::string(4000, 'x'), Bloco("1", "1", "GRANDE"));
    EXPECT_EQ(Consulta("55555555000155"), TF_SEFAZ::kAtivo);
    EXPECT_EQ(lib.host.Text("SELECT COUNT(*) FROM \"VORDA.CACHE_CADASTRO\" WHERE CNPJ = '55555555000155'"), "0");
    lib.host.Exec(
        "INSERT INTO \"VORDA.CACHE_CADASTRO\" (CNPJ, UF, XML) VALUES ('77777777000177', 'GO', '<retConsCad/>')");
    manager.respostas["77777777000177"] = Ativo();
    EXPECT_EQ(Consulta("77777777000177"), TF_SEFAZ::kAtivo);
    EXPECT_EQ(manager.Pedidos().back().parametros.at("CNPJConsCad"), "77777777000177");
}

TEST_F(ConsultaCadastro, FailuresLeaveTheCustomerUncheckedNothingIsKeptAndNoPasswordIsShown)
{
    manager.respostas[kDocumentoConsultaCadastro] = Ativo();
    manager.status = 500;
    EXPECT_EQ(Consulta(), TF_SEFAZ::kNaoConsultado);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "O gerenciador de documentos fiscais respondeu com o código HTTP 500");
    manager.status = 200;

    // The manager is down.
    Parametros(1, "127.0.0.1", "M", UnusedLoopbackPort());
    EXPECT_EQ(Consulta(), TF_SEFAZ::kNaoConsultado);
    EXPECT_NE(sefaz->XMLCadastro.MotivoRetorno.find("127.0.0.1"), std::string::npos)
        << sefaz->XMLCadastro.MotivoRetorno;
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno.find(kSenhaEdoc), std::string::npos);
    EXPECT_EQ(Guardadas(), "0");

    // A company without NF-e settings.
    EXPECT_EQ(Consulta(kDocumentoConsultaCadastro, 3), TF_SEFAZ::kNaoConsultado);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
}

TEST_F(ConsultaCadastro, TheSettingsAreThoseOfTheCompanyOfTheLookUpAndABareHostNameGetsHttp)
{
    Parametros(1, "127.0.0.1", "M", UnusedLoopbackPort());  // the session's company: unreachable
    Parametros(2, "  http://127.0.0.1", "X");               // a scheme already: kept; no account
    manager.respostas[kDocumentoConsultaCadastro] = Ativo();
    EXPECT_EQ(Consulta(kDocumentoConsultaCadastro, 2), TF_SEFAZ::kAtivo);
    const auto pedidos = manager.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].parametros.at("cnpj"), "22333444000190");
    EXPECT_EQ(pedidos[0].cabecalhos.count("Authorization"), 0u);
    EXPECT_EQ(pedidos[0].cabecalhos.count("encode"), 0u);
}

}  // namespace
}  // namespace vorda::test
