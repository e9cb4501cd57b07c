#pragma once
// The parameters library's connection holder on a host database file of its own, for the tests
// of the frame's units (the end-to-end tests load the real plug-in instead):
//
//   vorda::test::BibliotecaXE lib;            // host file with companies 1 to 3, Global_Library
//                                              // created, not connected
//   lib.Conecta("3");                          // DBXConnection opened as TESTE, DEFAULT COMPANY 3
//   lib.host.Exec("INSERT ...");               // the host's own session on the same file
#include <cstdlib>
#include <string>

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "host/SessionState.h"
#include "platform/app/Application.h"
#include "platform/ui/Component.h"
#include "support/TestHost.h"

namespace vorda::test {

class BibliotecaXE {
public:
    explicit BibliotecaXE(TestHost::Content content = TestHost::Schema) : host(content, (dir / "host.db").string())
    {
        setenv("VORDA_ROLE_PASSWORD", kTestRolePassword, 1);
        if (content == TestHost::Schema)
            host.Exec(
                "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES "
                "(1, 'Empresa Um', 'GO'), (2, 'Empresa Dois', 'SP'), (3, 'Empresa Três', 'MG')");
        holder = app.CreateForm(frame_parametros::Global_Library);
    }
    ~BibliotecaXE() { app.FreeInOrder(frame_parametros::Global_Library); }
    BibliotecaXE(const BibliotecaXE&) = delete;
    BibliotecaXE& operator=(const BibliotecaXE&) = delete;

    db::Database& Conexao() const { return *holder->DBXConnection; }

    // Opens DBXConnection as the host's text would: the file, an account, a default company
    // (none when empty).
    void Conecta(const std::string& empresaPadrao = {}, const std::string& usuario = kTestUser,
                 const std::string& senha = kTestPassword)
    {
        db::Database& conexao = Conexao();
        conexao.Params.SetValue("Database", (dir / "host.db").string());
        conexao.Params.SetValue("User_Name", usuario);
        conexao.Params.SetValue("Password", senha);
        conexao.Params.SetValue("DEFAULT COMPANY", empresaPadrao);
        conexao.Open();
    }

    // What the server keeps for the library's session.
    host::SessionState& Sessao() const { return host::SessionOf(Conexao().Handle()); }

    TempDir dir;
    TestHost host;
    // The library's own application object: what the fixture creates joins its session.
    app::Application& app = frame_parametros::Application();
    frame_parametros::TGlobal_Library* holder = nullptr;
};

}  // namespace vorda::test
