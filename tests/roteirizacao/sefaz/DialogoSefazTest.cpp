// The registration look-up as a dialog: the user picks the state and presses "&Prosseguir"; an
// answer with a postal code is checked at the postal-code service, and the user may take the
// postal service's address instead of the registry's; an answer without a registration asks
// whether to look up again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Biblioteca.h"
#include "frame_roteirizacao/RespostaCep.h"
#include "frame_roteirizacao/WS_CEP.h"
#include "platform/ui/ScriptedUser.h"
#include "roteirizacao/CadastroSefaz.h"
#include "roteirizacao/U_SEFAZ.h"

namespace vorda::test {
namespace {

using roteirizacao::TF_SEFAZ;

constexpr const char* kDocumentoDialogoSefaz = "12345678000195";
constexpr const char* kNovaConsulta = "Deseja efetuar nova consulta?";

// The constructor body finds all members built, so both local servers and the database exist
// before the dialog is created. As the last member, the dialog is destroyed first, while
// everything it was created with is still alive.
class DialogoSefaz : public ::testing::Test {
protected:
    DialogoSefaz()
    {
        frame_roteirizacao::WS_CEPInitialization();
        cep.Server().Post("/WS/Pelomar.dll/soap/ISDMCep", [](const httplib::Request& req, httplib::Response& res) {
            const bool conhecido = req.body.find("74110060") != std::string::npos;
            res.set_content(
                RespostaCep("ConsultaCep", conhecido ? std::vector<Endereco>{{"5208707", "74110060", "RUA SETE", "GO",
                                                                              "GOIANIA", "SETOR OESTE"}}
                                                     : std::vector<Endereco>{}),
                "text/xml");
        });
        // The port is chosen when the server binds, so Url() is read only after Start(); earlier
        // it would give port 0.
        cep.Start();
        ::setenv("VORDA_CEP_SERVER", cep.Url().c_str(), 1);
        // The row belongs to company 1, the number each test passes to ConsultaNovoCNPJ, and leads
        // the look-up to the port of the local manager.
        lib.host.Exec(
            "INSERT INTO \"VORDA_NFE.PARAMETROS\" (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, MENSAGEIRO) "
            "VALUES "
            "(1, '127.0.0.1', " +
            std::to_string(manager.servidor.Port()) + ", 'g', 'X')");
        sefaz.reset(ui::Create<TF_SEFAZ>(&frame_roteirizacao::Application()));
    }
    ~DialogoSefaz() override { ::unsetenv("VORDA_CEP_SERVER"); }

    Biblioteca lib;
    Gerenciador manager;
    LocalHttpServer cep;
    ui::ScriptedUser user;
    ui::ScopedUser scope{user};
    ui::Owned<TF_SEFAZ> sefaz;
};

TEST_F(DialogoSefaz, TheUserTakesThePostalServicesAddress)
{
    manager.respostas[kDocumentoDialogoSefaz] = Ativo();
    // The steps are queued before ConsultaNovoCNPJ is called, because that call returns only when
    // the dialog has closed; checks on the open form therefore sit inside Do.
    user.Do("on show",
            [](ui::Form& f) {
                auto& d = dynamic_cast<TF_SEFAZ&>(f);
                EXPECT_EQ(d.LTipoDocumento->Caption(), "CNPJ");
                EXPECT_EQ(d.edDocumento->Text(), kDocumentoDialogoSefaz);
                EXPECT_FALSE(d.Panel1->Visible());
            })
        .Choose("cmbUF", "GO")
        .Click("cxButton1")
        .Do("both addresses offered",
            [](ui::Form& f) {
                auto& d = dynamic_cast<TF_SEFAZ&>(f);
                EXPECT_TRUE(d.Panel1->Visible());
                EXPECT_EQ(d.LProgresso->Caption(), "Escolha o endereço e clique em \"Confirmar\".");
                EXPECT_EQ(d.R_endereco1->Caption(), "RUA 7, QD 5 120 SETOR OESTE GOIANIA-GO");
                // Street, district, city and state are joined from the service's record: "RUA
                // SETE", "SETOR OESTE", "GOIANIA" and "GO". The other option shows the registry's
                // own wording, so the two captions tell which source is which.
                EXPECT_EQ(d.R_endereco2->Caption(), "RUA SETE SETOR OESTE GOIANIA-GO");
                EXPECT_EQ(d.L_cep->Caption(), "74110-060");
                EXPECT_TRUE(d.b_confirmar->Enabled());
            })
        .Check("R_endereco2")
        .Click("b_confirmar");
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(kDocumentoDialogoSefaz, 1), TF_SEFAZ::kAtivo);
    user.Verify();
    // The chosen option decides the street stored: "RUA SETE" and not the registry's "RUA 7, QD
    // 5". The name still comes from the registry.
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, "RUA SETE");
    EXPECT_EQ(sefaz->XMLCadastro.Cidade, "GOIANIA");
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "SUPERMERCADO BOM PRE&CO LTDA");
}

TEST_F(DialogoSefaz, NoRegistrationAsksForANewLookUpAndAnUnknownPostalCodeLeavesTheRegistrysAddress)
{
    manager.respostas[kDocumentoDialogoSefaz] = Isento();
    // The box opens while the click is being handled, so its answer is queued ahead of the click.
    // Yes keeps the dialog open for another round.
    user.Choose("cmbUF", "SP").ExpectBox(kNovaConsulta, ui::mrYes).Click("cxButton1");
    user.Do("still open, another state and an answer whose postal code the service does not know", [this](ui::Form& f) {
        EXPECT_TRUE(f.Visible());
        manager.respostas[kDocumentoDialogoSefaz] =
            Resposta("111", "Uma", Bloco("1", "0", "OUTRA", "<ender><CEP>01000000</CEP></ender>"));
    });
    user.Choose("cmbUF", "GO").Click("cxButton1").Do("the postal code not found", [](ui::Form& f) {
        auto& d = dynamic_cast<TF_SEFAZ&>(f);
        EXPECT_EQ(d.LProgresso->Caption(), "CEP não encontrado!");
        EXPECT_EQ(d.R_endereco2->Caption(), "CEP não encontrado!");
        // With no second address to offer, that option is disabled and confirming keeps the
        // registry's address.
        EXPECT_FALSE(d.R_endereco2->Enabled());
        EXPECT_TRUE(d.Panel1->Visible());
    });
    user.Click("b_confirmar");
    // The result reports the missing postal code, yet the registration is still delivered, as the
    // name below shows.
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(kDocumentoDialogoSefaz, 1), TF_SEFAZ::kCepNaoEncontrado);
    user.Verify();
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "OUTRA");
}

TEST_F(DialogoSefaz, AFailedLookUpAnsweredNoClosesTheDialog)
{
    manager.status = 503;
    user.Choose("cmbUF", "GO").ExpectBox(kNovaConsulta, ui::mrNo).Click("cxButton1");
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(kDocumentoDialogoSefaz, 1), TF_SEFAZ::kNaoConsultado);
    user.Verify();
    // Answering No hides the form but does not destroy it, so the reason can still be read from
    // it.
    EXPECT_FALSE(sefaz->Visible());
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "O gerenciador de documentos fiscais respondeu com o código HTTP 503");
}

}  // namespace
}  // namespace vorda::test
