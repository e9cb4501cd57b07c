#pragma once
// The routing library's data module on a host database file of its own, for the tests of the
// frame's units (the end-to-end tests load the real plug-in instead):
//
//   vorda::test::Biblioteca lib;          // host file with companies 1 to 3; DataModule_Library
//                                          // created and Database1 attached to the host's session
//   lib.host.Exec("INSERT ...");          // the host's own session (the same connection)
#include <cstdlib>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/U_Datamodule_Library.h"
#include "support/TestHost.h"

namespace vorda::test {

class Biblioteca {
public:
    enum Anexo { Anexado, Desconectado };

    explicit Biblioteca(Anexo anexo = Anexado) : host(TestHost::Schema, Arquivo().string())
    {
        setenv("VORDA_ROLE_PASSWORD", kTestRolePassword, 1);
        host.Exec(
            "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES "
            "(1, 'Empresa Um', 'GO'), (2, 'Comércio Dois ltda', 'SP'), (3, 'Empresa Três', 'MG')");
        frame_roteirizacao::Application().CreateForm(frame_roteirizacao::DataModule_Library);
        if (anexo == Anexado) Banco().AttachHandle(host.db());
    }
    ~Biblioteca() { frame_roteirizacao::Application().FreeInOrder(frame_roteirizacao::DataModule_Library); }
    Biblioteca(const Biblioteca&) = delete;
    Biblioteca& operator=(const Biblioteca&) = delete;

    db::Database& Banco() const { return *frame_roteirizacao::DataModule_Library->Database1; }
    std::filesystem::path Arquivo() const { return dir / "host.db"; }

    TempDir dir;
    TestHost host;
};

}  // namespace vorda::test
