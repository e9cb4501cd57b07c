// The routing library's dialogs in windows: the error dialog as the application's exception
// handler, the re-login dialog and the postal-code search, driven through their widgets.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Biblioteca.h"
#include "frame_roteirizacao/RespostaCep.h"
#include "frame_roteirizacao/U_CEP.h"
#include "frame_roteirizacao/U_Erro.h"
#include "frame_roteirizacao/U_ExpedicaoLogin.h"
#include "frame_roteirizacao/WS_CEP.h"
#include "host/Accounts.h"
#include "platform/db/DbError.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/StdControls.h"
#include "support/LocalHttpServer.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {
namespace {

using frame_roteirizacao::Application;
using frame_roteirizacao::F_Erro;

// Common base of the dialog tests. Its lib member is built before the derived constructors run,
// and they need it for Application().
class JanelaDialogos : public ::testing::Test, public GuiFixture {
protected:
    // Runs after the derived destructors, so failures recorded while they free their forms are
    // reported as well.
    ~JanelaDialogos() override { EXPECT_TRUE(user.Failures().empty()) << user.Failures().front(); }

    // The open popup menu's item of this name, clicked as a person clicks it.
    static void ChooseMenuItem(const char* name)
    {
        // With no popup open the cast gives null and the assertion ends this helper only; the
        // calling step goes on.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Looks the item up by its component name, not by its caption.
        QAction* action = menu->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    static std::function<bool()> MenuShown()
    {
        return [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; };
    }

    Biblioteca lib;
};

// ---- The error dialog

class JanelaErro : public JanelaDialogos {
protected:
    // Prepares the path that the tests follow: the button throws, the application passes the
    // exception to F_Erro, and Translate decides what is shown.
    JanelaErro()
    {
        Application().CreateForm(F_Erro);
        Application().SetOnException(
            [](ui::Component* Sender, const std::exception& E) { F_Erro->Translate(Sender, E); }, F_Erro);
        // The copying test waits for the clipboard to hold text, so anything left from before
        // would end that wait too early.
        ui::Clipboard().Clear();
        // A form of the library whose button fails.
        disparador.reset(new ui::Form(&Application()));
        disparador->SetName("F_Disparador");
        disparador->SetCaption("Disparador");
        disparador->SetBounds(0, 0, 240, 120);
        auto* botao = new ui::Button(disparador.get());
        botao->SetName("B_Falha");
        botao->SetCaption("&Falha");
        botao->SetBounds(16, 16, 100, 25);
        botao->SetParent(disparador.get());
        // The message is read at the moment of the click, so a test can change tecnica beforehand
        // to provoke another error.
        botao->OnClick = [this](ui::Component*) { throw db::DbError(tecnica); };
    }
    ~JanelaErro() override
    {
        // The failing form goes first, while the error dialog its exceptions lead to still exists.
        disparador.reset();
        Application().FreeInOrder(F_Erro);
    }

    std::string tecnica = "ORA-00001: unique constraint (VORDA_VEN.PK_PEDIDO) violated";
    ui::Owned<ui::Form> disparador;
};

TEST_F(JanelaErro, ShowsTheTranslationCopiesTheTechnicalTextFromItsMenuAndClosesWithItsButton)
{
    disparador->Show();
    driver.When("the failing form", Shown("F_Disparador"), [&] { Click(Widget("F_Disparador", "B_Falha")); });
    driver.When("the error dialog", Shown("F_Erro"), [&] {
        EXPECT_EQ(Widget<QPlainTextEdit>("F_Erro", "Memo1")->toPlainText(),
                  "Registro já cadastrado (chave duplicada).");
        EXPECT_TRUE(Window("F_Erro")->windowFlags() & Qt::FramelessWindowHint) << "bsNone";
        EXPECT_FALSE(Widget<QLabel>("F_Erro", "Image2")->pixmap().isNull()) << "the error's icon";
        Screenshot("F_Erro");
        QWidget* memo = Widget("F_Erro", "Memo1");
        // The event carries the same point twice, in the memo's coordinates and in the screen's; a
        // popup menu is placed by screen coordinates.
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(10, 10), memo->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(memo, &right);
    });
    driver.When("its menu", MenuShown(), [] { ChooseMenuItem("Copiarinformaestcnicas1"); });
    driver.When(
        "copied", [] { return !ui::Clipboard().AsText().empty(); },
        [&] {
            // The library's clipboard and Qt's are read separately, to prove that the copied text
            // also reaches other programs.
            EXPECT_EQ(QApplication::clipboard()->text().toStdString(), ui::Clipboard().AsText())
                << "the desktop's clipboard too";
            Click(Widget("F_Erro", "SpeedButton1"));
        });
    driver.Play();
    // Closing only hides the dialog: the object lives until the fixture frees it, so its technical
    // text can still be read.
    EXPECT_FALSE(F_Erro->Visible());
    EXPECT_EQ(F_Erro->sMensagemTecnica, tecnica);
    // Both parts are copied, each under its heading, with CR LF line ends and one at the very end.
    EXPECT_EQ(ui::Clipboard().AsText(),
              "****** Mensagem Exibida ******\r\nRegistro já cadastrado (chave duplicada).\r\n\r\n"
              "****** Mensagem Técnica ******\r\n" +
                  tecnica + "\r\n");
    disparador->Hide();
}

TEST_F(JanelaErro, EnterClosesItThroughItsMenusShortcut)
{
    disparador->Show();
    driver.When("the failing form", Shown("F_Disparador"), [&] { Click(Widget("F_Disparador", "B_Falha")); });
    // The key is sent to the memo, which holds the text; the menu's shortcut has to catch it there
    // for the dialog to close.
    driver.When("the error dialog", Shown("F_Erro"),
                [&] { QTest::keyClick(Widget("F_Erro", "Memo1"), Qt::Key_Return); });
    driver.When(
        "closed", [] { return !F_Erro->Visible(); }, [] {});
    driver.Play();
    EXPECT_EQ(Window("F_Erro"), nullptr);
    disparador->Hide();
}

// The online accounting's failure lists the session's inconsistencies instead, in a grid with its
// footer; Esc on the grid closes it and the session's rows are cleared.
TEST_F(JanelaErro, AnOnlineAccountingFailureListsTheInconsistenciesAndEscClearsThem)
{
    // Selects company 1 for the session, the same company that the rows below carry.
    lib.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
    for (const char* linha : {"(1, 45366, 'NF 10', 'NF', '10', 'Conta contábil não informada')",
                              "(1, 45367, 'NF 11', 'NF', '11', 'Centro de custo inativo')"})
        lib.host.Exec(
            std::string("INSERT INTO \"VORDA_FIS.INCONSISTENCIA_PENDENTE\" (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
                        "DOCUMENTO, DESCRICAO_ERRO) VALUES ") +
            linha);
    // Set before the click, so the same button now fails with an accounting error and the list
    // window opens where the other tests get F_Erro.
    tecnica = "ORA-20100: CTB_ONLINE - lançamento contábil não gerado";
    constexpr const char* kLista = "F_ProcessarContabilizacaoInconsistencia";
    disparador->Show();
    driver.When("the failing form", Shown("F_Disparador"), [&] { Click(Widget("F_Disparador", "B_Falha")); });
    driver.When("the list", Shown(kLista), [&] {
        EXPECT_EQ(Window(kLista)->windowTitle(), "Inconsistências Contábeis");
        QTableView* grade = Table(Widget(kLista, "cxGridInconsistencia"));
        ASSERT_NE(grade, nullptr);
        EXPECT_EQ(grade->model()->rowCount(), 2);
        Screenshot(kLista);
        // Esc goes to the grid itself, so the grid must let the key through to whatever closes the
        // window.
        QTest::keyClick(grade, Qt::Key_Escape);
    });
    driver.When(
        "closed", [&] { return Window(kLista) == nullptr; }, [] {});
    driver.Play();
    // The rows inserted above were in this table; after closing, both it and the accounting table
    // must be empty.
    EXPECT_EQ(lib.host.Text("SELECT COUNT(*) FROM \"VORDA_FIS.INCONSISTENCIA_PENDENTE\""), "0");
    EXPECT_EQ(lib.host.Text("SELECT COUNT(*) FROM \"VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO\""), "0");
    disparador->Hide();
}

// ---- The re-login dialog

constexpr const char* kRecusa = "Senha e usuário não combinam !";
constexpr const char* kSenhaExpedicao = "senha-da-expedicao";

TEST_F(JanelaDialogos, ReLoginRefusesAWrongPasswordKeepingTheDialogThenProvesTheTypedAccount)
{
    // The account is stored in capitals while the test types "expedicao"; the user box raises the
    // typing to capitals, as checked after the refusal.
    host::CreateAccount(lib.host.db(), {"EXPEDICAO", kSenhaExpedicao, {}, true, {}, kTestIterations});
    ui::Owned<frame_roteirizacao::TF_ExpedicaoLogin> dialogo(
        ui::Create<frame_roteirizacao::TF_ExpedicaoLogin>(&Application()));
    driver.When("the dialog", Shown("F_ExpedicaoLogin"), [&] {
        EXPECT_EQ(Widget<QLineEdit>("F_ExpedicaoLogin", "Usuario")->text(), "TESTE") << "the session's user";
        EXPECT_TRUE(Widget("F_ExpedicaoLogin", "Senha")->hasFocus());
        Screenshot("F_ExpedicaoLogin");
        QWidget* senha = Widget("F_ExpedicaoLogin", "Senha");
        QTest::keyClick(senha, Qt::Key_Backtab, Qt::ShiftModifier);  // back to the user box, all selected
        Keys(Widget("F_ExpedicaoLogin", "Usuario"), "expedicao");
        QTest::keyClick(Widget("F_ExpedicaoLogin", "Usuario"), Qt::Key_Tab);
        Keys(senha, "errada");
        // "errada" has six letters, hence six asterisks. A QLineEdit in password mode would return
        // the typed letters from text(), so here the widget itself holds the mask.
        EXPECT_EQ(Widget<QLineEdit>("F_ExpedicaoLogin", "Senha")->text(), "******");
        QTest::keyClick(senha, Qt::Key_Return);
    });
    driver.When("the refusal", BoxShown(), [&] {
        EXPECT_EQ(MessageBox()->text().toStdString(), kRecusa);
        EXPECT_EQ(MessageBox()->icon(), QMessageBox::Critical);
        Answer("mrOk");
    });
    // The box has to be gone before typing resumes, as it blocks the dialog beneath it.
    driver.When(
        "back in the dialog", [] { return !BoxShown()(); },
        [&] {
            EXPECT_TRUE(dialogo->Visible());
            EXPECT_FALSE(dialogo->Conectou);
            EXPECT_EQ(dialogo->ActiveControl(), dialogo->Senha);
            EXPECT_EQ(Widget<QLineEdit>("F_ExpedicaoLogin", "Usuario")->text(), "EXPEDICAO");
            // The refused password is selected in its box, so the right one is typed over it.
            auto* senha = Widget<QLineEdit>("F_ExpedicaoLogin", "Senha");
            EXPECT_EQ(senha->selectionStart(), 0);
            // Six is again the length of "errada": the whole refused password is selected.
            EXPECT_EQ(senha->selectionLength(), 6);
            Keys(senha, kSenhaExpedicao);
            // The widget returns a mask, so only the length can be compared, 18 characters here.
            EXPECT_EQ(senha->text().size(), std::string_view(kSenhaExpedicao).size());
            QTest::keyClick(Widget("F_ExpedicaoLogin", "Senha"), Qt::Key_Return);
        });
    // ShowModal blocks until the dialog closes, so it is handed to Play and the steps act while it
    // runs. That it returns shows that the right password closed the dialog.
    driver.Play([&] { dialogo->ShowModal(); });
    EXPECT_TRUE(dialogo->Conectou);
    EXPECT_EQ(dialogo->Current_User, "EXPEDICAO");
}

// ---- The postal-code search, over a fake of the maker's service on the loopback address

const std::vector<Endereco> kRuaA{{"5208707", "74000001", "Rua A", "GO", "Goiânia", "Centro"},
                                  {"5201108", "75000002", "Rua A", "GO", "Anápolis", "Jundiaí"}};

// Gives the search form a server that knows the two rows of kRuaA, reached through the same
// environment variables as a real installation.
class JanelaCep : public JanelaDialogos {
protected:
    JanelaCep()
    {
        servidor.Server().Post("/WS/Pelomar.dll/soap/ISDMCep", [](const httplib::Request& req, httplib::Response& res) {
            // One address serves both operations, so the handler tells them apart by the name in
            // the body. An address search gets both rows whatever its criteria; a CEP search gets
            // a row only if its code is the full text of an element, such as ">74000001<".
            const bool endereco = req.body.find("ConsultaEndereco") != std::string::npos;
            std::vector<Endereco> achados;
            for (const auto& e : kRuaA)
                if (endereco || req.body.find(">" + e[1] + "<") != std::string::npos) achados.push_back(e);
            res.set_content(RespostaCep(endereco ? "ConsultaEndereco" : "ConsultaCep", achados), "text/xml");
        });
        // Started before Url is written to the environment below, and the form is created after
        // that, so it finds the address in place.
        servidor.Start();
        frame_roteirizacao::WS_CEPInitialization();
        ::setenv("VORDA_CEP_SERVER", servidor.Url().c_str(), 1);
        ::setenv("VORDA_CEP_TOKEN", "token-da-instalacao", 1);
        form = Application().CreateOwned<frame_roteirizacao::TF_CEP>();
    }
    ~JanelaCep() override
    {
        // The form goes while the server and lib still exist; clearing the variables afterwards
        // keeps later tests from using this server's address.
        ui::FreeAndNil(form);
        ::unsetenv("VORDA_CEP_SERVER");
        ::unsetenv("VORDA_CEP_TOKEN");
        frame_roteirizacao::WS_CEPFinalization();
    }

    LocalHttpServer servidor;
    frame_roteirizacao::TF_CEP* form = nullptr;
};

TEST_F(JanelaCep, TheAddressSearchFillsTheGridAndOkLooksUpTheChosenRowsCep)
{
    std::vector<std::string> vistos;
    driver.When("the search", Shown("F_CEP"), [&] {
        TypeInto(Widget("F_CEP", "edtMunic"), "goiânia");
        // The box raises accented letters to capitals too: "â" becomes "Â".
        EXPECT_EQ(Widget<QLineEdit>("F_CEP", "edtMunic")->text(), "GOIÂNIA");
        TypeInto(Widget("F_CEP", "edtUf"), "go");
        TypeInto(Widget("F_CEP", "edtEnd"), "rua a");
        Click(Widget("F_CEP", "B_Localiza"));
    });
    driver.Then("the rows", [&] {
        // Kept for a check after Play, when the grid is no longer on screen.
        vistos = ColumnTexts(Table(Widget("F_CEP", "cxGrid1")), "CEP");
        EXPECT_EQ(form->ActiveControl()->Name(), "cxGrid1");
        Screenshot("F_CEP");
        // Rows count from 0, so this picks the second one, 75000-002 in Anápolis.
        ClickCell(Table(Widget("F_CEP", "cxGrid1")), 1, 0);
        Click(Widget("F_CEP", "B_OK"));
    });
    int resultado = 99;
    // Pesquisa shows the form and returns once it closes, so the steps above run during this call.
    driver.Play([&] { resultado = form->Pesquisa(); });
    EXPECT_EQ(vistos, (std::vector<std::string>{"74000-001", "75000-002"}));
    EXPECT_EQ(resultado, frame_roteirizacao::TF_CEP::kEncontrado);
    // The grid shows the code with a hyphen but the handler matches only ">75000002<", so OK has
    // to send the bare digits; the answer is then stored in hyphenated form.
    EXPECT_EQ(form->Dados.CEP, "75000-002");
    EXPECT_EQ(form->Dados.Municipio, "Anápolis");
    // The query has no condition, yet gives the chosen row: the lookup also saved the address in
    // the local CEP table.
    EXPECT_EQ(lib.host.Text("SELECT CEP || '|' || BAIRRO FROM \"VORDA_FIN.CEP\""), "75000-002|Jundiaí");
}

}  // namespace
}  // namespace vorda::test
