#include "frame_roteirizacao/U_ExpedicaoLogin.h"

#include <stdexcept>

#include "frame_comum/RotinasComuns.h"
#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Formularios.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace vorda::frame_roteirizacao {

namespace {

// The server that the proving connection logs on to: the database file of the library's own
// session, as the workstation's "Data_Base" alias names the server for the host.
std::string ServidorDoBancoDaBiblioteca()
{
    std::string arquivo = BancoDaBiblioteca().FileName();
    if (arquivo.empty()) throw std::runtime_error("the library's database has no server to log on to");
    return arquivo;
}

std::string Maiusculas(std::string_view texto)
{
    std::string resultado;
    for (char32_t c : text::CodePoints(texto)) text::AppendCodePoint(resultado, ui::UpperChar(c));
    return resultado;
}

// The id of the account a connection is logged on with.
int CodigoUsuarioDe(db::Database& banco)
{
    db::Query query(&banco);
    query.SQL.Add("select uid \"CODIGO_USER\" from dual");
    query.Open();
    return query.FieldByName("CODIGO_USER").AsInteger();
}

}  // namespace

void TF_ExpedicaoLogin::Publish(ui::Publisher& p)
{
    TFilter::Publish(p);
    p.Resource(Formulario("U_ExpedicaoLogin.form"));
    p.Field("Usuario", &TF_ExpedicaoLogin::Usuario);
    p.Field("Senha", &TF_ExpedicaoLogin::Senha);
    p.Field("Database_Login", &TF_ExpedicaoLogin::Database_Login);
    p.Handler("FormShow", &TF_ExpedicaoLogin::FormShow);
    p.Handler("FormKeyDown", &TF_ExpedicaoLogin::FormKeyDown);
    p.Handler("UsuarioExit", &TF_ExpedicaoLogin::UsuarioExit);
    p.Handler("SenhaExit", &TF_ExpedicaoLogin::SenhaExit);
    p.Handler("B_OKClick", &TF_ExpedicaoLogin::B_OKClick);
    p.Handler("BitBtn21Click", &TF_ExpedicaoLogin::BitBtn21Click);
}

void TF_ExpedicaoLogin::FormShow(ui::Component*)
{
    Usuario->SetText(UsuarioAtual());
    Senha->SetFocus();
    Conectou = false;
}

void TF_ExpedicaoLogin::FormKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState)
{
    if (Key == ui::VK_ESCAPE) B_Cancela->Click();
}

void TF_ExpedicaoLogin::UsuarioExit(ui::Component*)
{
    Usuario->SetText(Maiusculas(Usuario->Text()));
}

void TF_ExpedicaoLogin::SenhaExit(ui::Component*)
{
    if (!Senha->Text().empty()) B_OK->Click();
}

bool TF_ExpedicaoLogin::ConectaComASenha()
{
    try {
        Database_Login->Close();
        // Every line is written, an empty user or password included, so that the connection
        // always proves an account and never opens without one.
        Database_Login->Params.Clear();
        Database_Login->Params.Add("SERVER NAME=" + ServidorDoBancoDaBiblioteca());
        Database_Login->Params.Add("USER NAME=" + Usuario->Text());
        Database_Login->Params.Add("PASSWORD=" + Senha->Text());
        Database_Login->Open();
    } catch (const std::exception&) {
        // A wrong password, an unknown user or an unreachable server: the same answer for all.
    }
    return Database_Login->Connected();
}

void TF_ExpedicaoLogin::B_OKClick(ui::Component*)
{
    if (ConectaComASenha()) {
        Conectou = true;
        // The account just proven, not the session's user: the person who typed the password.
        Current_User = frame_comum::UsuarioAtual(*Database_Login);
        Codigo_User = CodigoUsuarioDe(*Database_Login);
        Close();
        return;
    }
    Conectou = false;
    ui::MessageDlg("Senha e usuário não combinam !", ui::mtError, ui::mbOK);
    Current_User.clear();
    Senha->SetFocus();
}

void TF_ExpedicaoLogin::BitBtn21Click(ui::Component*)
{
    Close();
}

}  // namespace vorda::frame_roteirizacao
