/*
 * Tests the postal-code form against a fake SOAP service on the loopback address and a host
 * database of its own. A look-up sends the CEP to the service, fills Dados and writes the city and
 * the CEP into the host's tables; an address search shows the service's rows in a grid and ends in
 * a look-up of the chosen one. The fake records each request and can be told to misbehave, so a
 * test sees both what was sent and what a bad answer leaves behind. The server's address, the
 * token and the client text reach the code through environment variables set by the fixture. Cases
 * with a user queue their steps before calling Pesquisa, which runs them while its form is open.
 */
#include "frame_roteirizacao/U_CEP.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Biblioteca.h"
#include "frame_roteirizacao/RespostaCep.h"
#include "frame_roteirizacao/WS_CEP.h"
#include "platform/ui/ScriptedUser.h"
#include "support/LocalHttpServer.h"

namespace vorda::frame_roteirizacao {
namespace {

using test::Endereco;
using Textos = std::vector<std::string>;

// The fake answers at this path only, while the variable holds just the server's URL, so the
// client has to add the path itself.
constexpr const char* kSoapPath = "/WS/Pelomar.dll/soap/ISDMCep";
constexpr const char* kToken = "token-da-instalacao";
constexpr const char* kInfo = "estação 12";

// The first two addresses share a municipality code and the last two share a street: one pair
// serves the reuse of a city, the other a search with two results.
const Endereco kCentro{"5208707", "74000000", "Rua 10", "GO", "Goiânia", "Setor Central"};
const Endereco kRuaA1{"5208707", "74000001", "Rua A", "GO", "Goiânia", "Centro"};
const Endereco kRuaA2{"5201108", "75000002", "Rua A", "GO", "Anápolis", "Jundiaí"};

// How the fake service misbehaves.
enum class Defeito { Nenhum, Falta, Demora, Malformada, ItemNulo };

// The maker's postal-code server on the loopback address: it knows the CEPs of `conhecidos`
// and answers every address search with `pesquisa`; it records the parts of each request.
class ServicoCep {
public:
    ServicoCep()
    {
        // The handler is registered before the server starts, so no request can arrive without it.
        servidor.Server().Post(kSoapPath,
                               [this](const httplib::Request& req, httplib::Response& res) { Atende(req, res); });
        servidor.Start();
    }
    // Ends the wait of a request held back by Demora, which looks at this flag every 10 ms.
    ~ServicoCep() { liberado = true; }

    // These two lists have no lock, so change them only between requests.
    std::vector<Endereco> conhecidos{kCentro, kRuaA1, kRuaA2};
    std::vector<Endereco> pesquisa{kRuaA1, kRuaA2};
    // Atomic, because a test changes the defect while the server's handler may be reading it.
    std::atomic<Defeito> defeito{Defeito::Nenhum};
    std::atomic<bool> liberado{false};
    test::LocalHttpServer servidor;

    // Each request's operation and its parts as "name=value".
    std::vector<Textos> Pedidos()
    {
        // Returns a copy made under the lock, so a caller can compare it while further requests
        // are recorded.
        std::lock_guard trava(mutex_);
        return pedidos_;
    }

private:
    void Atende(const httplib::Request& req, httplib::Response& res)
    {
        pugi::xml_document pedido;
        pedido.load_string(req.body.c_str());
        // Walks from the Envelope to its first child, the Body, and to the operation inside it;
        // this relies on the request having no Header before the Body.
        const pugi::xml_node operacao = pedido.document_element().first_child().first_child();
        Textos partes{operacao.name()};
        // The parts keep the order of the request: for ConsultaCep index 0 is the operation, 1 the
        // token and 2 the CEP, which is why the tests read at(2).
        for (auto parte : operacao.children()) partes.push_back(std::string(parte.name()) + "=" + parte.text().get());
        {
            // Recorded before the defect takes effect, so failed requests are listed too; the lock
            // ends with this block and is not held during the delay below.
            std::lock_guard trava(mutex_);
            pedidos_.push_back(partes);
        }
        switch (defeito.load()) {
            case Defeito::Falta:
                // SOAP 1.1 sends a fault over HTTP with status 500; its faultstring is the text
                // that the search test expects in the error box.
                res.status = 500;
                res.set_content(
                    R"(<env:Envelope xmlns:env="http://schemas.xmlsoap.org/soap/envelope/"><env:Body><env:Fault>)"
                    R"(<faultcode>env:Server</faultcode><faultstring>Token inválido</faultstring></env:Fault>)"
                    R"(</env:Body></env:Envelope>)",
                    "text/xml");
                return;
            case Defeito::Malformada:
                // The html element is not closed, so the body cannot be parsed as XML.
                res.set_content("<html>serviço em manutenção", "text/html");
                return;
            case Defeito::Demora:
                // Up to 300 waits of 10 ms, about 3 seconds, which is far beyond the 200 ms
                // receive timeout of the failure test. After the wait the usual answer is still
                // built.
                for (int i = 0; i < 300 && !liberado; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                break;
            case Defeito::ItemNulo:
            case Defeito::Nenhum:
                break;
        }
        // Takes the prefix off: in "NS1:ConsultaCep" the colon is at 3 and the name starts at 4.
        // Without a colon, find gives npos, npos + 1 wraps to 0 and the whole name is kept.
        const std::string nome = std::string(operacao.name()).substr(std::string(operacao.name()).find(':') + 1);
        if (nome == "ConsultaEndereco") {
            res.set_content(test::RespostaCep(nome, pesquisa, defeito == Defeito::ItemNulo), "text/xml");
            return;
        }
        const std::string cep = operacao.child("cep").text().get();
        std::vector<Endereco> achados;
        // Compares with e[1], the CEP of eight digits without a hyphen. An unknown CEP is answered
        // with an empty array and not with a fault.
        for (const auto& e : conhecidos)
            if (e[1] == cep) achados.push_back(e);
        res.set_content(test::RespostaCep(nome, achados, defeito == Defeito::ItemNulo), "text/xml");
    }

    std::mutex mutex_;
    std::vector<Textos> pedidos_;
};

// Starts each test with an empty city table, the fake service running and a form created on the
// library's data module. usuario_ is declared after user, so the scope that refers to the scripted
// user ends before that user is destroyed.
class Cep : public ::testing::Test {
protected:
    Cep() : usuario_(user)
    {
        // Paired with WS_CEPFinalization: it runs before the form is created, and its counterpart
        // after the form is freed.
        WS_CEPInitialization();
        ::setenv("VORDA_CEP_SERVER", servico.servidor.Url().c_str(), 1);
        ::setenv("VORDA_CEP_TOKEN", kToken, 1);
        ::setenv("VORDA_CEP_CLIENT_INFO", kInfo, 1);
        form = Application().CreateOwned<TF_CEP>();
    }
    ~Cep() override
    {
        // A request still waiting in the fake is let go before the form is freed.
        servico.liberado = true;
        // Freed in the body, while the service, the user and the data module still exist; the
        // members are destroyed only afterwards.
        ui::FreeAndNil(form);
        ::unsetenv("VORDA_CEP_SERVER");
        ::unsetenv("VORDA_CEP_TOKEN");
        ::unsetenv("VORDA_CEP_CLIENT_INFO");
        WS_CEPFinalization();
    }

    // The host's rows as "column|column|..." lines.
    Textos Cidades() const
    {
        // Joining with || gives null as soon as one part is null, so a column that may be null
        // goes through IFNULL; a city without a code then ends in an empty part.
        return Linhas(
            "SELECT ID_CIDADE || '|' || CODIGO || '|' || DESCRICAO || '|' || UF || '|' || "
            "IFNULL(CODIGO_MUNICIPIO_IBGE, '') FROM \"VORDA_FIN.CIDADE\" ORDER BY ID_CIDADE");
    }
    Textos Ceps() const
    {
        return Linhas(
            "SELECT CEP || '|' || IFNULL(LOGRADOURO, '') || '|' || CODIGO_CIDADE || '|' || IFNULL(BAIRRO, '') "
            "FROM \"VORDA_FIN.CEP\" ORDER BY CEP");
    }
    Textos Linhas(const std::string& sql) const
    {
        Textos linhas;
        // Text gives one value per query, so the rows are counted first and then fetched one by
        // one by offset. The query needs its own ORDER BY, or the offsets would not mean the same
        // rows each time.
        const int total = std::stoi(lib.host.Text("SELECT COUNT(*) FROM (" + sql + ")"));
        for (int i = 0; i < total; ++i) linhas.push_back(lib.host.Text(sql + " LIMIT 1 OFFSET " + std::to_string(i)));
        return linhas;
    }
    std::string ProximoDaSequencia() const
    {
        // Reads the number the sequence would give next without drawing it, so checking does not
        // change the result.
        return lib.host.Text(
            "SELECT NEXT_NUMBER FROM \"VORDA.HOST_SEQUENCE\" WHERE SEQUENCE_NAME = 'VORDA_FIN.SQ_CIDADE'");
    }
    Textos CepsDaGrade() const
    {
        // Reads the cells as displayed, in displayed order, so the CEPs appear here with their
        // hyphen.
        ui::GridTableView& vista = *form->cxGrid1->ActiveView();
        const ui::GridColumn& coluna = *vista.ColumnByField("Cep");
        Textos ceps;
        for (int linha = 0; linha < vista.DisplayRowCount(); ++linha) ceps.push_back(vista.CellText(linha, coluna));
        return ceps;
    }

    test::Biblioteca lib;
    ServicoCep servico;
    ui::ScriptedUser user;
    TF_CEP* form = nullptr;

private:
    ui::ScopedUser usuario_;
};

// ---- Consulta

TEST_F(Cep, AFoundCepCreatesTheCityFromTheSequenceAndTheCepAndASecondLookUpInsertsNothing)
{
    ASSERT_EQ(form->Consulta("74000-000"), TF_CEP::kEncontrado);

    // The whole list is compared, which fixes the order of the parts as well as their values: the
    // CEP goes out without its hyphen.
    EXPECT_EQ(servico.Pedidos().back(), (Textos{"NS1:ConsultaCep", std::string("pHashAut=") + kToken, "cep=74000000",
                                                std::string("pInfo=") + kInfo}));
    const TDadosCEP& d = form->Dados;
    EXPECT_EQ(d.IDCidade, 1);
    EXPECT_EQ(d.CodigoMunicipio, "5208707");
    EXPECT_EQ(d.CEP, "74000-000");
    EXPECT_EQ(d.Endereco, "Rua 10");
    EXPECT_EQ(d.UF, "GO");
    EXPECT_EQ(d.Municipio, "Goiânia");
    EXPECT_EQ(d.Bairro, "Setor Central");
    // The first number of the sequence serves both as ID_CIDADE and as CODIGO.
    EXPECT_EQ(Cidades(), Textos{"1|1|Goiânia|GO|5208707"});
    EXPECT_EQ(Ceps(), Textos{"74000-000|Rua 10|1|Setor Central"});
    EXPECT_EQ(ProximoDaSequencia(), "2");

    // The same CEP again: the city keeps its id 1, and neither table gains a row.
    ASSERT_EQ(form->Consulta("74000-000"), TF_CEP::kEncontrado);
    EXPECT_EQ(form->Dados.IDCidade, 1);
    EXPECT_EQ(Cidades(), Textos{"1|1|Goiânia|GO|5208707"});
    EXPECT_EQ(Ceps(), Textos{"74000-000|Rua 10|1|Setor Central"});
    EXPECT_EQ(ProximoDaSequencia(), "2");  // an existing city draws no id
}

TEST_F(Cep, AFoundCepWhoseCityExistsReusesItsIdAndANewCepOfTheCityAddsOnlyTheCep)
{
    // City 77 has the code, the name and the state of the answer. City 78 has the name in another
    // state and 79 the name in capitals, both without a code, and neither may be taken in its
    // place.
    lib.host.Exec(
        "INSERT INTO \"VORDA_FIN.CIDADE\" (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES "
        "(77, 77, 'Goiânia', 'GO', 5208707), (78, 78, 'Goiânia', 'MG', NULL), (79, 79, 'GOIÂNIA', 'GO', NULL)");
    ASSERT_EQ(form->Consulta("74000-000"), TF_CEP::kEncontrado);
    // Another CEP of the same municipality: it joins city 77, and the sequence stays at 1 because
    // no id was needed.
    ASSERT_EQ(form->Consulta("74000-001"), TF_CEP::kEncontrado);
    EXPECT_EQ(form->Dados.IDCidade, 77);
    EXPECT_EQ(Cidades().size(), 3U);
    EXPECT_EQ(Ceps(), (Textos{"74000-000|Rua 10|77|Setor Central", "74000-001|Rua A|77|Centro"}));
    EXPECT_EQ(ProximoDaSequencia(), "1");
}

TEST_F(Cep, AnUnknownCepGivesMinusOneEmptiesDadosAndWritesNothing)
{
    // A successful look-up fills Dados first; otherwise the empty fields below would prove nothing
    // about clearing them.
    ASSERT_EQ(form->Consulta("74000-000"), TF_CEP::kEncontrado);
    const Textos cidades = Cidades(), ceps = Ceps();

    EXPECT_EQ(form->Consulta("99999-999"), TF_CEP::kNaoEncontrado);
    EXPECT_EQ(form->Dados.IDCidade, 0);
    EXPECT_EQ(form->Dados.CEP, "");
    EXPECT_EQ(form->Dados.Municipio, "");
    EXPECT_EQ(Cidades(), cidades);
    EXPECT_EQ(Ceps(), ceps);
}

// The CEP reaches the service as its eight digits whether or not it comes with its hyphen; only
// a hyphen in the sixth position is taken away.
TEST_F(Cep, TheCepReachesTheServiceAsItsEightDigits)
{
    // In "7400-0000" the hyphen is the fifth character, so it is sent as it is; an empty CEP is
    // sent too, as an empty part.
    const std::vector<std::pair<std::string, std::string>> casos{
        {"74000-000", "74000000"}, {"74000000", "74000000"}, {"7400-0000", "7400-0000"}, {"", ""}};
    for (const auto& [dado, enviado] : casos) {
        // The result is ignored here, as some of these CEPs are unknown to the service; only the
        // request matters.
        form->Consulta(dado);
        EXPECT_EQ(servico.Pedidos().back().at(2), "cep=" + enviado) << dado;
    }
    // Given without a hyphen, the CEP is still kept with one, so it meets the row written in the
    // loop above and adds no second.
    EXPECT_EQ(form->Consulta("74000000"), TF_CEP::kEncontrado);
    EXPECT_EQ(form->Dados.CEP, "74000-000");
    EXPECT_EQ(Ceps(), Textos{"74000-000|Rua 10|1|Setor Central"});
}

TEST(CepTexto, HyphenRemovedOnlyInTheSixthPositionAndInsertedBeforeTheSixthCharacter)
{
    EXPECT_EQ(CepSemHifen("74000-000"), "74000000");
    EXPECT_EQ(CepSemHifen("74000000"), "74000000");
    // The hyphen is removed even when nothing follows it, because only its position decides.
    EXPECT_EQ(CepSemHifen("74000-"), "74000");
    EXPECT_EQ(CepSemHifen("7400-0000"), "7400-0000");
    EXPECT_EQ(CepComHifen("74000000"), "74000-000");
    EXPECT_EQ(CepComHifen("7400"), "7400-");  // shorter than five: the hyphen goes last
}

// ---- Failures: 9, and nothing written

struct CasoFalha {
    // Also used as the suffix of the generated test's name, so it must be unique and hold only
    // letters, digits or underscores.
    const char* nome;
    Defeito defeito;
    bool recusada;  // nothing listens on the configured server
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// bytes of the struct.
void PrintTo(const CasoFalha& caso, std::ostream* os)
{
    *os << caso.nome;
}

// Cep already derives from Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class CepFalhaDoServico : public Cep, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(CepFalhaDoServico, GivesNineAndWritesNothing)
{
    const CasoFalha& caso = GetParam();
    servico.defeito = caso.defeito;
    // Kept well below the fake's delay, so the TimeOut case ends quickly and before an answer can
    // arrive.
    form->HTTPRIO1.SetReceiveTimeout(std::chrono::milliseconds(200));
    if (caso.recusada) {
        // The address changes when the form already exists, so this case depends on the look-up
        // reading the variable at the time of the call.
        const auto fechado = "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort());
        ::setenv("VORDA_CEP_SERVER", fechado.c_str(), 1);
    }
    EXPECT_EQ(form->Consulta("74000-000"), TF_CEP::kFalha);
    EXPECT_TRUE(Cidades().empty());
    EXPECT_TRUE(Ceps().empty());
    // Still 1: no city id is drawn from the sequence for an answer that failed.
    EXPECT_EQ(ProximoDaSequencia(), "1");
    user.Verify();
    EXPECT_TRUE(user.Boxes().empty());  // Consulta shows nothing: the caller speaks to the user
}

// In NilAddress the nil item stands before a valid address of the same CEP, so the whole answer
// has to be refused; skipping the nil item would give a successful look-up.
INSTANTIATE_TEST_SUITE_P(Cep, CepFalhaDoServico,
                         ::testing::Values(CasoFalha{"SoapFault", Defeito::Falta, false},
                                           CasoFalha{"TimeOut", Defeito::Demora, false},
                                           CasoFalha{"MalformedReply", Defeito::Malformada, false},
                                           CasoFalha{"NilAddress", Defeito::ItemNulo, false},
                                           CasoFalha{"RefusedConnection", Defeito::Nenhum, true}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A failure while the tables are written takes back the city of the same look-up: 9 never leaves
// a city without its CEP. What the host's transaction held before stays, and the transaction
// stays open (the look-up neither commits nor rolls back the host's work).
TEST_F(Cep, AFailedCepRowTakesTheNewCityBackInsideTheHostsOpenTransaction)
{
    // Makes the second of the two writes fail, after the city is in. ABORT undoes only the failing
    // statement and leaves the transaction open, so taking the city back is left to the look-up.
    // The trigger names one CEP, so the other can succeed further down.
    lib.host.Exec(
        "CREATE TRIGGER cep_recusado BEFORE INSERT ON \"VORDA_FIN.CEP\" WHEN NEW.CEP = '74000-000' "
        "BEGIN SELECT RAISE(ABORT, 'CEP recusado'); END");
    lib.host.Exec("BEGIN");
    // Work of the host from before the look-up, which has to survive its failure.
    lib.host.Exec(
        "INSERT INTO \"VORDA_FIN.CIDADE\" (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (500, 500, 'Anápolis', 'GO')");

    EXPECT_EQ(form->Consulta("74000-000"), TF_CEP::kFalha);
    EXPECT_EQ(form->Dados.IDCidade, 0);       // the id of the city that went back names nothing
    EXPECT_EQ(form->Dados.CEP, "74000-000");  // the service's answer stays
    EXPECT_EQ(Cidades(), Textos{"500|500|Anápolis|GO|"});
    EXPECT_TRUE(Ceps().empty());
    EXPECT_TRUE(lib.Banco().InTransaction());

    // A look-up that succeeds leaves its rows in the host's transaction, for the host to decide.
    ASSERT_EQ(form->Consulta("74000-001"), TF_CEP::kEncontrado);
    // City 500 and the new Goiânia. The rollback removes both, which shows that the successful
    // look-up committed nothing.
    EXPECT_EQ(Cidades().size(), 2U);
    lib.host.Exec("ROLLBACK");
    EXPECT_TRUE(Cidades().empty());
    EXPECT_TRUE(Ceps().empty());
}

TEST_F(Cep, AMunicipalityCodeThatIsNoNumberGivesNineAndWritesNothing)
{
    // The third character of the code is the letter O, not a zero, so the code cannot be turned
    // into a number.
    servico.conhecidos = {{"52O8707", "74000000", "Rua 10", "GO", "Goiânia", "Setor Central"}};
    EXPECT_EQ(form->Consulta("74000-000"), TF_CEP::kFalha);
    EXPECT_TRUE(Cidades().empty());
    EXPECT_TRUE(Ceps().empty());
}

// ---- Pesquisa: the address search, driven by the user

class CepPesquisa : public Cep {
protected:
    // The user fills the search fields and searches; the grid then shows the service's rows.
    void Localiza()
    {
        // Typed in lower case on purpose: the request must carry the fields in capitals, the
        // accented letter of "GOIÂNIA" included.
        user.Type("edtMunic", "goiânia").Type("edtUf", "go").Type("edtEnd", "rua a").Click("B_Localiza");
        // The rows are copied while the search form is open. A step that closes the form has to
        // follow, or Pesquisa would have no end in the script.
        user.Do("see the rows", [this](ui::Form&) { vistos = CepsDaGrade(); });
    }
    Textos vistos;
};

TEST_F(CepPesquisa, TheSearchSendsTheUpperCaseFieldsAndTheLimitAndFillsTheGrid)
{
    Localiza();
    user.Do("the grid has the focus", [](ui::Form& f) { EXPECT_EQ(f.ActiveControl()->Name(), "cxGrid1"); });
    user.Click("B_Cancela");
    EXPECT_EQ(form->Pesquisa(), TF_CEP::kCancelado);
    user.Verify();

    // The field left blank is still sent, as an empty "bairro=", and the number of rows is limited
    // to 30.
    EXPECT_EQ(servico.Pedidos().at(0),
              (Textos{"NS1:ConsultaEndereco", std::string("pHashAut=") + kToken, "endereco=RUA A",
                      "bairro=", "nome_munic=GOIÂNIA", "uf=GO", "limit=30", std::string("pInfo=") + kInfo}));
    EXPECT_EQ(vistos, (Textos{"74000-001", "75000-002"}));
    // The form outlives Pesquisa, so the grid can still be read after it returns; row 1 is the
    // second one, counting from 0.
    ui::GridTableView& vista = *form->cxGrid1->ActiveView();
    EXPECT_EQ(vista.CellText(1, *vista.ColumnByField("Municipio")), "Anápolis");
    EXPECT_EQ(vista.CellText(1, *vista.ColumnByField("Bairro")), "Jundiaí");
    for (const char* titulo : {"CEP", "Endereco", "Bairro", "Municipio", "UF"})
        EXPECT_TRUE(std::any_of(vista.Columns().begin(), vista.Columns().end(), [titulo](const ui::GridColumn* c) {
            // The titles are part of what the user sees, and the columns must not allow the
            // service's answer to be edited.
            return c->Caption() == titulo && c->ReadOnly();
        })) << titulo;
}

// Each way of confirming returns Consulta of the chosen row's CEP.
struct Confirmacao {
    const char* nome;
    // Only queues a step on the script; the step itself happens later, when Pesquisa runs.
    std::function<void(ui::ScriptedUser&)> confirma;
};

void PrintTo(const Confirmacao& caso, std::ostream* os)
{
    *os << caso.nome;
}

class CepPesquisaConfirmada : public CepPesquisa, public ::testing::WithParamInterface<Confirmacao> {};

TEST_P(CepPesquisaConfirmada, ReturnsTheLookUpOfTheChosenRowsCep)
{
    Localiza();
    // The second row is chosen, so a look-up that took the first one whatever the selection would
    // be noticed.
    user.SelectRow("cxGrid1", 1);
    GetParam().confirma(user);
    EXPECT_EQ(form->Pesquisa(), TF_CEP::kEncontrado);
    user.Verify();
    EXPECT_EQ(form->Dados.CEP, "75000-002");
    EXPECT_EQ(form->Dados.Municipio, "Anápolis");
    // The chosen row leads to a second request with its CEP, and it is that answer which fills
    // Dados and the tables.
    EXPECT_EQ(servico.Pedidos().back().at(2), "cep=75000002");
    EXPECT_EQ(Cidades(), Textos{"1|1|Anápolis|GO|5201108"});
    EXPECT_EQ(Ceps(), Textos{"75000-002|Rua A|1|Jundiaí"});
}

INSTANTIATE_TEST_SUITE_P(
    Cep, CepPesquisaConfirmada,
    ::testing::Values(Confirmacao{"OkButton", [](ui::ScriptedUser& u) { u.Click("B_OK"); }},
                      Confirmacao{"DoubleClick", [](ui::ScriptedUser& u) { u.DblClickRow("cxGrid1", 1); }},
                      Confirmacao{"EnterOnTheGrid", [](ui::ScriptedUser& u) { u.Key("cxGrid1", ui::VK_RETURN); }}),
    [](const auto& caso) { return std::string(caso.param.nome); });

class CepPesquisaCancelada : public CepPesquisa, public ::testing::WithParamInterface<Confirmacao> {};

TEST_P(CepPesquisaCancelada, ReturnsMinusTwoAndLeavesDadosAsTheyWere)
{
    // Gives Dados known values first, so the checks after the cancelled search can tell that they
    // were kept.
    ASSERT_EQ(form->Consulta("74000-000"), TF_CEP::kEncontrado);
    const auto pedidos = servico.Pedidos().size();
    Localiza();
    // A row is selected, so the result comes from the way of closing and not from the lack of a
    // choice.
    user.SelectRow("cxGrid1", 1);
    GetParam().confirma(user);
    EXPECT_EQ(form->Pesquisa(), TF_CEP::kCancelado);
    user.Verify();
    EXPECT_EQ(form->Dados.CEP, "74000-000");
    EXPECT_EQ(form->Dados.IDCidade, 1);
    EXPECT_EQ(servico.Pedidos().size(), pedidos + 1);  // the search only
    EXPECT_EQ(Ceps().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Cep, CepPesquisaCancelada,
    ::testing::Values(Confirmacao{"CancelButton", [](ui::ScriptedUser& u) { u.Click("B_Cancela"); }},
                      Confirmacao{"EscOnTheGrid", [](ui::ScriptedUser& u) { u.Key("cxGrid1", ui::VK_ESCAPE); }},
                      Confirmacao{"CloseBox", [](ui::ScriptedUser& u) { u.CloseForm(); }}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A nil address in the answer is an answer that cannot be read: the error box, the rows stay.
TEST_F(CepPesquisa, ANilAddressInTheAnswerReachesTheErrorBoxKeepingTheRows)
{
    Localiza();
    // The defect starts after the first search, so the grid already holds two rows that the failed
    // search could lose.
    user.Do("the service goes wrong", [this](ui::Form&) { servico.defeito = Defeito::ItemNulo; });
    user.ExpectBoxContaining("endereço nulo", ui::mrOk);
    user.Click("B_Localiza");
    Textos depois;
    // Captures a local by reference, which works because the step runs inside the Pesquisa call
    // below, while depois still exists.
    user.Do("see the rows after the failure", [&](ui::Form&) { depois = CepsDaGrade(); });
    user.Click("B_Cancela");
    EXPECT_EQ(form->Pesquisa(), TF_CEP::kCancelado);
    user.Verify();
    EXPECT_EQ(depois, vistos);
    EXPECT_EQ(depois.size(), 2U);
}

// OK before any row is listed, or on an empty list, asks the service about no CEP: not found.
TEST_F(CepPesquisa, OkWithoutARowIsNotFound)
{
    // No search has been made, so the grid has no row to take a CEP from.
    user.Click("B_OK");
    EXPECT_EQ(form->Pesquisa(), TF_CEP::kNaoEncontrado);
    // From here the search succeeds but lists nothing, the second way of reaching OK without a
    // row. The same form is opened again for it.
    servico.pesquisa = {};
    Localiza();
    user.Click("B_OK");
    EXPECT_EQ(form->Pesquisa(), TF_CEP::kNaoEncontrado);
    user.Verify();
    EXPECT_TRUE(vistos.empty());
    // The look-up is still sent, with an empty CEP, and the service's empty answer becomes the
    // not-found result.
    EXPECT_EQ(servico.Pedidos().back().at(2), "cep=");
    EXPECT_TRUE(Ceps().empty());
}

// F3 on the grid searches again; a failing search shows the error and keeps the rows it had.
TEST_F(CepPesquisa, F3SearchesAgainAndAFailedSearchReachesTheErrorBoxKeepingTheRows)
{
    Localiza();
    // The answer is changed between the two searches, so the single new row proves that F3 asked
    // the service again and replaced the old rows.
    user.Do("the service learns more", [this](ui::Form&) { servico.pesquisa = {kCentro}; });
    user.Key("cxGrid1", ui::VK_F3);
    Textos depoisDoF3, depoisDaFalha;
    user.Do("see the rows again", [&](ui::Form&) {
        depoisDoF3 = CepsDaGrade();
        // Set in the step that reads the rows, after F3 has been answered, so only the next click
        // on B_Localiza meets the fault.
        servico.defeito = Defeito::Falta;
    });
    user.ExpectBoxContaining("Token inválido", ui::mrOk);
    user.Click("B_Localiza");
    user.Do("see the rows after the failure", [&](ui::Form&) { depoisDaFalha = CepsDaGrade(); });
    user.Click("B_Cancela");
    EXPECT_EQ(form->Pesquisa(), TF_CEP::kCancelado);
    user.Verify();
    EXPECT_EQ(vistos, (Textos{"74000-001", "75000-002"}));
    EXPECT_EQ(depoisDoF3, Textos{"74000-000"});
    // The row found by F3 is still there, so a failed search neither empties the grid nor brings
    // back older rows.
    EXPECT_EQ(depoisDaFalha, Textos{"74000-000"});
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
