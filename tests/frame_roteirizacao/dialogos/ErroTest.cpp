// The error dialog as the application's exception handler: the host's translation with the
// technical text to copy, and the online-accounting branch with its list, its report and the
// clean-up that leaves no inconsistency of the session behind (and another user's untouched).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../../platform/report/PdfProbe.h"
#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Biblioteca.h"
#include "frame_roteirizacao/U_Erro.h"
#include "frame_roteirizacao/U_ProcessarContabilizacaoInconsistencia.h"
#include "host/Accounts.h"
#include "host/HostDatabase.h"
#include "platform/base/Abort.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/report/Document.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdControls.h"

namespace vorda::test {
namespace {

using frame_roteirizacao::Application;
using frame_roteirizacao::F_Erro;
using frame_roteirizacao::TF_ProcessarContabilizacaoInconsistencia;

// A form of the library with a button whose click fails the way the test asks.
class Disparador {
public:
    // The exception thrown by falha leaves OnClick and reaches the application's exception
    // handler, which is the path under test.
    explicit Disparador(std::function<void()> falha)
    {
        form_.reset(new ui::Form(&Application()));
        // This name and the button's form the path "F_Disparador.B_Falha" that ClicaFalha clicks.
        form_->SetName("F_Disparador");
        // The button is owned by the form, which destroys it, so the plain pointer needs no
        // delete.
        auto* botao = new ui::Button(form_.get());
        botao->SetName("B_Falha");
        botao->SetParent(form_.get());
        botao->OnClick = [falha](ui::Component*) { falha(); };
        form_->Show();
    }

private:
    ui::Owned<ui::Form> form_;
};

// Installs F_Erro as the application's exception handler around each test. A test queues the
// failing click with ClicaFalha, chains the answers to whatever appears, and calls Executa to play
// it all.
class ErrorDialog : public ::testing::Test {
protected:
    ErrorDialog()
    {
        // A fixed clock keeps results that depend on the server's date the same on any day the
        // tests run.
        db::SetServerClock([] { return text::EncodeDateTime({2024, 3, 15, 14, 0, 0, 0}); });
        Application().CreateForm(F_Erro);
        // The handler has no captures and reads the global F_Erro when called, so the form has to
        // be created before this line.
        Application().SetOnException(
            [](ui::Component* Sender, const std::exception& E) { F_Erro->Translate(Sender, E); }, F_Erro);
        // Emptied so that text found there later was put there by the test's own copy.
        ui::Clipboard().Clear();
    }
    // The body runs before the members are destroyed, so the dialog is freed while the library and
    // the scripted user still exist.
    ~ErrorDialog() override
    {
        Application().FreeInOrder(F_Erro);
        // An empty function removes the fixed clock, which would otherwise carry over to later
        // tests.
        db::SetServerClock({});
    }

    // The user clicks the failing button; the actions queued next answer what the handler shows.
    ui::ScriptedUser& ClicaFalha(std::function<void()> falha)
    {
        // Shows the form at once but only queues the click. Nothing fails until Executa, so
        // variables a lambda captures by reference must live until then.
        disparador = std::make_unique<Disparador>(std::move(falha));
        return user.Click("F_Disparador.B_Falha");
    }
    void Executa()
    {
        user.RunPending();
        user.Verify();
        // Destroys the triggering form after the script is verified, so a test that loops can
        // create another one under the same name.
        disparador.reset();
    }

    // Declared first, so it exists before the constructor's body creates F_Erro and is destroyed
    // after the other members.
    Biblioteca lib;
    ui::ScriptedUser user;
    ui::ScopedUser scope{user};
    // Declared last, so a form still held when a test stops early goes before the user and the
    // library it depends on.
    std::unique_ptr<Disparador> disparador;
};

TEST_F(ErrorDialog, ShowsTheTranslationAndCopiesBothTexts)
{
    const std::string tecnica = "ORA-00001: unique constraint (VORDA_VEN.PK_PEDIDO) violated";
    ClicaFalha([&] { throw db::DbError(tecnica); })
        .Do("the dialog",
            [](ui::Form& f) {
                EXPECT_EQ(&f, F_Erro);
                EXPECT_EQ(F_Erro->Memo1->Text(), "Registro já cadastrado (chave duplicada).");
            })
        .Click("F_Erro.Copiarinformaestcnicas1")
        .Click("F_Erro.SpeedButton1");
    Executa();
    // The dialog is closed but not freed, which is why its fields can still be read after the
    // script has ended.
    EXPECT_FALSE(F_Erro->Visible());
    EXPECT_EQ(F_Erro->sMensagemTecnica, tecnica);
    // The shown text and the technical text each follow their own heading, with CRLF line ends.
    EXPECT_EQ(ui::Clipboard().AsText(),
              "****** Mensagem Exibida ******\r\nRegistro já cadastrado (chave duplicada).\r\n\r\n"
              "****** Mensagem Técnica ******\r\n" +
                  tecnica + "\r\n");
}

TEST_F(ErrorDialog, EnterClosesItAndAMessageWithoutTranslationIsShownAsItIs)
{
    // The failure is a plain std::runtime_error, so the handler is tried with an exception that
    // does not come from the database.
    ClicaFalha([] {
        throw std::runtime_error("Arquivo de retorno inválido.");
    }).Do("untranslated", [](ui::Form&) {
          EXPECT_EQ(F_Erro->Memo1->Text(), "Arquivo de retorno inválido.");
      }).Key("F_Erro.Memo1", ui::VK_RETURN);
    Executa();
    EXPECT_FALSE(F_Erro->Visible());
}

TEST_F(ErrorDialog, ShowsTheUntranslatedMessageWhenTheTranslationCannotBeAsked)
{
    // Takes the connection away before the failure, so the translation cannot be looked up; the
    // handler must then show the original text and not fail itself.
    lib.Banco().Detach();
    ClicaFalha([] {
        throw db::DbError("ORA-01722: invalid number");
    }).Do("untranslated", [](ui::Form&) {
          EXPECT_EQ(F_Erro->Memo1->Text(), "ORA-01722: invalid number");
      }).Click("F_Erro.SpeedButton1");
    Executa();
}

// A transfer that failed in libcurl's English (a service's address left empty, as a return's web
// service with no server configured) is told in Portuguese first, libcurl's words after it; the
// technical text copied is libcurl's as it was.
TEST_F(ErrorDialog, ATransferFailureIsToldInPortugueseBeforeLibcurlsWords)
{
    const std::string tecnica =
        "URL using bad/illegal format or missing URL [/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx]";
    ClicaFalha([&] { throw std::runtime_error(tecnica); })
        .Do("the dialog",
            [&](ui::Form&) {
                const std::string texto = F_Erro->Memo1->Text();
                // rfind with start position 0 can match only at the beginning, so a result of 0
                // means the text starts with the Portuguese sentence.
                EXPECT_EQ(texto.rfind("O endereço do serviço configurado está vazio ou mal escrito", 0), 0u) << texto;
                EXPECT_NE(texto.find(tecnica), std::string::npos) << texto;
            })
        .Click("F_Erro.SpeedButton1");
    Executa();
    EXPECT_EQ(F_Erro->sMensagemTecnica, tecnica);
}

TEST_F(ErrorDialog, TheSilentAbortShowsNothing)
{
    ClicaFalha([] { app::Abort(); });
    Executa();
    // The memo was never filled and no message box was recorded, so neither way of telling the
    // user was used.
    EXPECT_EQ(F_Erro->Memo1->Text(), "");
    EXPECT_TRUE(user.Boxes().empty());
}

// ---- The online accounting

constexpr const char* kFalhaContabil = "ORA-20100: CTB_ONLINE - lançamento contábil não gerado";

// Adds a print folder, a session in company 1 and a second user's session with rows of its own.
// Tests record failures with Pendente, raise the accounting error, and finish with
// EsperaTudoLimpo.
class AccountingInconsistencies : public ErrorDialog {
protected:
    AccountingInconsistencies()
    {
        setenv("VORDA_PRINT_DIR", impressos.path().c_str(), 1);
        // Selects the company that Pendente writes into its rows.
        lib.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        // The account has to exist before LogonTrusted can open a session under its name.
        host::CreateAccount(lib.host.db(), {"OUTRO", "outra-senha", {}, true, {}, kTestIterations});
        // A second connection to the same database file, so both sessions work on shared storage.
        outro = host::OpenHostDatabase(lib.Arquivo().string());
        host::LogonTrusted(outro.get(), "OUTRO");
        // Another user's session on the same server, with an inconsistency pending and two listed.
        db::Execute(outro.get(),
                    "INSERT INTO \"VORDA_FIS.INCONSISTENCIA_PENDENTE\" (CODIGO_EMPRESA, CHAVE) VALUES (2, 'OUTRA')");
        // Two listed rows and one pending row are the counts EsperaTudoLimpo expects to find
        // untouched.
        db::Execute(outro.get(),
                    "INSERT INTO \"VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO\" (CODIGO_EMPRESA, CHAVE) "
                    "VALUES (2, 'OUTRA 1'), (2, 'OUTRA 2')");
    }
    ~AccountingInconsistencies() override { unsetenv("VORDA_PRINT_DIR"); }

    // What the host's accounting left pending in this session.
    void Pendente(int documento, const std::string& descricao, double data = 45366)
    {
        // The values are joined into the SQL text, so descricao must not contain a single quote.
        lib.host.Exec(
            "INSERT INTO \"VORDA_FIS.INCONSISTENCIA_PENDENTE\" (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, "
            "DESCRICAO_ERRO) VALUES (1, " +
            std::to_string(data) + ", 'NF " + std::to_string(documento) + "', 'NF', '" + std::to_string(documento) +
            "', '" + descricao + "')");
    }
    std::string Contagem(sqlite3* db, const char* tabela) const
    {
        // The names contain a dot, so they are quoted to be read as one identifier and not as a
        // schema and a table.
        db::Statement query(db, std::string("SELECT COUNT(*) FROM \"") + tabela + "\"");
        // Gives the count as text; without a row it gives "", which fails a comparison with a
        // number.
        return query.Step() ? query.Text(0) : "";
    }
    void EsperaTudoLimpo() const
    {
        // The same table names give different counts by connection: the test's session must see 0
        // where the other user still sees 2.
        EXPECT_EQ(Contagem(lib.host.db(), "VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO"), "0");
        EXPECT_EQ(Contagem(lib.host.db(), "VORDA_FIS.INCONSISTENCIA_PENDENTE"), "0");
        EXPECT_EQ(Contagem(outro.get(), "VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO"), "2") << "another user's list";
        EXPECT_EQ(Contagem(outro.get(), "VORDA_FIS.INCONSISTENCIA_PENDENTE"), "1");
        // A closed form that was merely hidden would still be found by name, so null shows it was
        // destroyed.
        EXPECT_EQ(Application().FindComponent("F_ProcessarContabilizacaoInconsistencia"), nullptr) << "released";
    }

    TempDir impressos;
    // A derived class's members are destroyed before its base's, so this connection closes before
    // lib goes.
    host::Connection outro;
};

TEST_F(AccountingInconsistencies, ListsTheSessionsInconsistenciesAndClearsThemWhateverTheUserDoes)
{
    struct Caso {
        const char* nome;
        std::function<void(ui::ScriptedUser&)> acoes;
    };
    // Ways to leave the list, with a print, a failed print or none before closing; each must end
    // in the same clean state.
    const Caso casos[] = {
        {"Esc", [](ui::ScriptedUser& u) { u.Key("cxGridInconsistencia", ui::VK_ESCAPE); }},
        {"Sair", [](ui::ScriptedUser& u) { u.Click("B_Sair"); }},
        {"close box", [](ui::ScriptedUser& u) { u.CloseForm(); }},
        {"print, then close", [](ui::ScriptedUser& u) { u.Click("B_Imprime").Click("B_Sair"); }},
        {"a print that fails, its error, then close",
         [this](ui::ScriptedUser& u) {
             // Points the print folder at a regular file, so the print fails while the list is
             // open. That second error must appear in F_Erro, after which the list is still there
             // to close.
             u.Do("no print folder",
                  [this](ui::Form&) { setenv("VORDA_PRINT_DIR", (impressos / "arquivo").c_str(), 1); })
                 .Click("B_Imprime")
                 .Do("the print's error", [](ui::Form& f) { EXPECT_EQ(&f, F_Erro); })
                 .Click("F_Erro.SpeedButton1")
                 .Key("cxGridInconsistencia", ui::VK_ESCAPE);
         }},
    };
    // Created before the loop, since the failing-print case needs the path to exist as a file.
    std::ofstream(impressos / "arquivo") << "a file where the print folder should be";
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Set again on each pass, so the case that redirects the folder cannot affect another one,
        // whatever their order.
        setenv("VORDA_PRINT_DIR", impressos.path().c_str(), 1);
        Pendente(10, "Conta contábil não informada");
        // This row gets a later date than the rows before and after it. Sorted by date the list
        // reads 10, 12, 11, which puts "NF 11" at index 2.
        Pendente(11, "Centro de custo inativo", 45367);
        Pendente(12, "Histórico padrão não cadastrado");
        ClicaFalha([] { throw db::DbError(kFalhaContabil); }).Do("the list", [](ui::Form& f) {
            auto& lista = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
            EXPECT_EQ(lista.Caption(), "Inconsistências Contábeis");
            auto* view = lista.cxGridInconsistencia->ActiveView();
            // Asserted because the reads below need three rows; a failure leaves just this lambda,
            // and the script goes on.
            ASSERT_EQ(view->DisplayRowCount(), 3);
            EXPECT_EQ(view->CellText(2, *view->ColumnByField("CHAVE")), "NF 11") << "ordered by date";
            EXPECT_EQ(view->CellText(0, *view->ColumnByField("DESCRICAO")), "Conta contábil não informada");
            EXPECT_EQ(view->FooterText(*view->ColumnByField("CODIGO_EMPRESA")), "Total:3");
        });
        // The case's actions are queued after the check of the list, so they run once its contents
        // have been seen.
        caso.acoes(user);
        Executa();
        // It also guards the next pass: rows left behind would raise the count above the three
        // expected.
        EsperaTudoLimpo();
        // Searches for the marker instead of expecting an empty text, because in the failing-print
        // case F_Erro did show the print's own error.
        EXPECT_EQ(F_Erro->sMensagemTecnica.find("CTB_ONLINE"), std::string::npos)
            << "no translated dialog in this branch";
    }
}

TEST_F(AccountingInconsistencies, WithNothingRecordedNoWindowIsShownAndTheCleanUpStillRuns)
{
    // The marker stands in the middle of the message and the type is not DbError, so the
    // accounting branch has to be chosen by the text. No answer is queued, as no window should
    // wait for one.
    ClicaFalha([] { throw std::runtime_error(std::string("falha ") + kFalhaContabil); });
    Executa();
    EsperaTudoLimpo();
}

TEST_F(AccountingInconsistencies, TheA4ReportListsEveryInconsistencyWithItsWholeDescription)
{
    // Markers at the start, at each of the 60 pieces and at the end let the test find a
    // description that was cut off on paper.
    std::string longa = "Inicio da descricao";
    for (int i = 1; i <= 60; ++i) longa += " trecho" + std::to_string(i);
    longa += " fim da descricao";
    // Seventy rows are meant to overflow one page, and document 7 alone carries the long
    // description.
    for (int documento = 1; documento <= 70; ++documento)
        Pendente(documento, documento == 7 ? longa : "Conta não informada");
    int paginas = 0;
    ClicaFalha([] { throw db::DbError(kFalhaContabil); })
        .Do("pages",
            [&](ui::Form& f) {
                auto& lista = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
                EXPECT_EQ(lista.sEmpresaContabil, "EMPRESA UM");
                EXPECT_EQ(lista.sPeriodoContabil, "15/03/2024 a 15/03/2024");
                // Laid out while the list is open, because the form and its report are released
                // once it closes. The count is later compared with the printed PDF.
                paginas = report::LayOut(*lista.Relatorio).PageCount();
            })
        .Click("B_Imprime")
        .Click("B_Sair");
    Executa();
    EsperaTudoLimpo();

    std::vector<std::filesystem::path> impressas;
    for (const auto& entry : std::filesystem::directory_iterator(impressos.path())) impressas.push_back(entry.path());
    // Exactly one file must have been printed, and the reads of impressas[0] depend on it.
    ASSERT_EQ(impressas.size(), 1u);
    // With a single page the test would not show that the report continues onto further pages.
    ASSERT_GE(paginas, 2);
    EXPECT_EQ(PdfPages(impressas[0]), paginas);
    const std::string primeira = PdfText(impressas[0], 1);
    // Headings, period and first row must all be on page 1. The space after "NF 1 " keeps "NF 10"
    // to "NF 19" from matching in its place.
    for (const char* esperado :
         {"Relação Inconsistências Contabilização", "Empresa:", "EMPRESA UM", "Período:", "15/03/2024 a 15/03/2024",
          "Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição", "NF 1 ", "Conta não informada",
          "Vorda - Sistemas Corporativos - RB", "Emissão:", "Pag.:"})
        EXPECT_NE(primeira.find(esperado), std::string::npos) << esperado << "\n" << primeira;
    // Taken from all pages, since the end of the long description and the last row, "NF 70", may
    // fall after the first one.
    const std::string todas = PdfText(impressas[0]);
    for (const char* esperado : {"Inicio da descricao", "trecho30", "fim da descricao", "NF 70"})
        EXPECT_NE(todas.find(esperado), std::string::npos) << esperado;
    EXPECT_EQ(todas.find("OUTRA"), std::string::npos) << "another user's inconsistencies are not printed";
}

}  // namespace
}  // namespace vorda::test
