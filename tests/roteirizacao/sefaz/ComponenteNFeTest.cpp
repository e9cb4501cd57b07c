// The NF-e component channel of the registration look-up against a local TLS fake of the state
// registry that requires a client certificate: the SOAP request, the certificate presented, and
// the failures (a wrong certificate password, no configuration) that leave the customer unchecked.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Biblioteca.h"
#include "platform/ui/ScriptedUser.h"
#include "roteirizacao/CadastroSefaz.h"
#include "roteirizacao/U_SEFAZ.h"
#include "roteirizacao/sefaz/ComponenteNFe.h"

namespace vorda::test {
namespace {

using roteirizacao::TF_SEFAZ;

constexpr const char* kSenhaCertificado = "Senh@-do-A1";
constexpr const char* kTitular = "VORDA ALIMENTOS LTDA:11222333000181";
constexpr const char* kCaminho = "/nfe/services/CadConsultaCadastro4";

void Roda(const std::string& comando)
{
    if (std::system((comando + " >/dev/null 2>&1").c_str()) != 0) throw std::runtime_error("failed: " + comando);
}

// A test CA, the registry's server certificate for "localhost" and the company's A1 certificate
// (PKCS#12 with its password), all signed by that CA.
void Certificados(const TempDir& dir)
{
    const std::string d = dir.path().string() + "/";
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    Roda("openssl req -x509" + ec + " -days 1 -subj /CN=AC-Teste -keyout " + d + "ca.key -out " + d + "ca.pem");
    std::ofstream(d + "san.ext") << "subjectAltName=DNS:localhost\n";
    Roda("openssl req" + ec + " -subj /CN=localhost -keyout " + d + "srv.key -out " + d + "srv.csr");
    Roda("openssl x509 -req -in " + d + "srv.csr -CA " + d + "ca.pem -CAkey " + d +
         "ca.key -CAcreateserial -days 1 -extfile " + d + "san.ext -out " + d + "srv.pem");
    Roda("openssl req" + ec + " -subj '/CN=" + kTitular + "' -keyout " + d + "cli.key -out " + d + "cli.csr");
    Roda("openssl x509 -req -in " + d + "cli.csr -CA " + d + "ca.pem -CAkey " + d +
         "ca.key -CAcreateserial -days 1 -out " + d + "cli.pem");
    Roda("openssl pkcs12 -export -inkey " + d + "cli.key -in " + d + "cli.pem -out " + d +
         "empresa.pfx -passout pass:" + kSenhaCertificado);
}

std::string Titular(const SSL* ssl)
{
    X509* certificado = ssl ? SSL_get_peer_certificate(ssl) : nullptr;
    if (!certificado) return {};
    char nome[256] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(certificado), NID_commonName, nome, sizeof nome);
    X509_free(certificado);
    return nome;
}

// The registry: TLS with a client certificate of the test CA required; answers a SOAP envelope.
class Registro {
public:
    explicit Registro(const TempDir& dir)
        : servidor_((dir / "srv.pem").c_str(), (dir / "srv.key").c_str(), (dir / "ca.pem").c_str())
    {
        servidor_.Post(kCaminho, [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard trava(mutex);
            corpo = req.body;
            tipo = req.get_header_value("Content-Type");
            titular = Titular(req.ssl);
            ++pedidos;
            res.set_content(
                "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/"
                "soap-envelope\"><soap:Body><nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                "CadConsultaCadastro4\">" +
                    resposta.substr(resposta.find("<retConsCad")) + "</nfeResultMsg></soap:Body></soap:Envelope>",
                "application/soap+xml");
        });
        porta_ = servidor_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { servidor_.listen_after_bind(); });
        while (!servidor_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Registro()
    {
        servidor_.stop();
        thread_.join();
    }
    std::string Url() const { return "https://localhost:" + std::to_string(porta_) + kCaminho; }

    std::mutex mutex;
    std::string resposta = Ativo();
    std::string corpo, tipo, titular;
    int pedidos = 0;

private:
    httplib::SSLServer servidor_;
    std::thread thread_;
    int porta_ = 0;
};

class ComponenteNFe : public ::testing::Test {
protected:
    ComponenteNFe()
    {
        Certificados(certificados);
        registro = std::make_unique<Registro>(certificados);
        Configuracao("[NFe]\nAmbiente=2\nCaFile=" + (certificados / "ca.pem").string() +
                     "\n[Producao]\nGO=https://nada.invalid/\n"
                     "[Homologacao]\ngo=" +
                     registro->Url() + "\n");
        setenv("VORDA_NFE_CONFIG", (certificados / "nfeConfig.ini").c_str(), 1);
        lib.host.Exec("UPDATE \"VORDA_FIS.EMPRESA\" SET CGC = '11.222.333/0001-81'");
        Certificado(kSenhaCertificado);
        sefaz.reset(ui::Create<TF_SEFAZ>(&frame_roteirizacao::Application()));
    }
    ~ComponenteNFe() override { unsetenv("VORDA_NFE_CONFIG"); }

    void Configuracao(const std::string& texto) const { std::ofstream(certificados / "nfeConfig.ini") << texto; }
    void Certificado(const std::string& senha) const
    {
        lib.host.Exec("DELETE FROM \"VORDA_NFE.PARAMETROS\"");
        lib.host.Exec(
            "INSERT INTO \"VORDA_NFE.PARAMETROS\" (CODIGO_EMPRESA, MENSAGEIRO, CAMINHO_CERTIFICADO, SENHA_CERTIFICADO) "
            "VALUES (1, 'N', '" +
            (certificados / "empresa.pfx").string() + "', '" + senha + "')");
    }
    std::string Guardadas() const { return lib.host.Text("SELECT COUNT(*) FROM \"VORDA.CACHE_CADASTRO\""); }

    TempDir certificados;
    std::unique_ptr<Registro> registro;
    Biblioteca lib;
    ui::ScriptedUser user;
    ui::ScopedUser scope{user};
    ui::Owned<TF_SEFAZ> sefaz;
};

TEST_F(ComponenteNFe, TheQueryIsASoapRequestSignedInWithTheCompanysCertificate)
{
    EXPECT_EQ(sefaz->ConsultaCNPJ("12.345.678/0001-95", "GO", 1), TF_SEFAZ::kAtivo) << sefaz->XMLCadastro.MotivoRetorno;
    std::lock_guard trava(registro->mutex);
    EXPECT_EQ(registro->titular, kTitular) << "the company's A1 certificate was presented";
    EXPECT_EQ(registro->tipo,
              "application/soap+xml; charset=utf-8; "
              "action=\"http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4/consultaCadastro\"");
    EXPECT_EQ(registro->corpo,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/"
              "soap-envelope\"><soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
              "CadConsultaCadastro4\"><ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
              "<xServ>CONS-CAD</xServ><UF>GO</UF><CNPJ>12345678000195</CNPJ></infCons></ConsCad></nfeDadosMsg>"
              "</soap12:Body></soap12:Envelope>");
    EXPECT_EQ(sefaz->XMLCadastro.XML.rfind("<retConsCad", 0), 0u) << "the registry's reply, out of its envelope";
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "SUPERMERCADO BOM PRE&CO LTDA");
    EXPECT_EQ(Guardadas(), "1");
}

TEST_F(ComponenteNFe, AWrongCertificatePasswordIsRefusedWithAClearMessageAndNothingIsKept)
{
    Certificado("senha-errada");
    EXPECT_EQ(sefaz->ConsultaCNPJ("12345678000195", "GO", 1), TF_SEFAZ::kNaoConsultado);
    const std::string motivo = sefaz->XMLCadastro.MotivoRetorno;
    EXPECT_NE(motivo.find("Não foi possível abrir o certificado digital da empresa"), std::string::npos) << motivo;
    EXPECT_NE(motivo.find("arquivo ou senha inválidos"), std::string::npos) << motivo;
    EXPECT_EQ(motivo.find("senha-errada"), std::string::npos);
    EXPECT_EQ(Guardadas(), "0");
    std::lock_guard trava(registro->mutex);
    EXPECT_EQ(registro->pedidos, 0);
}

TEST_F(ComponenteNFe, WithoutItsConfigurationOrAStatesAddressTheComponentFails)
{
    Configuracao("[NFe]\nAmbiente=1\n[Producao]\nSP=https://localhost:1/\n");
    EXPECT_EQ(sefaz->ConsultaCNPJ("12345678000195", "GO", 1), TF_SEFAZ::kNaoConsultado);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno,
              "nfeConfig.ini não tem o endereço da consulta de cadastro da UF GO no ambiente de produção");
    setenv("VORDA_NFE_CONFIG", (certificados / "nenhum.ini").c_str(), 1);
    EXPECT_EQ(sefaz->ConsultaCNPJ("12345678000195", "GO", 1), TF_SEFAZ::kNaoConsultado);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Componente NF-e não configurado: nfeConfig.ini não encontrado");
    Configuracao("[NFe]\nAmbiente\n");
    setenv("VORDA_NFE_CONFIG", (certificados / "nfeConfig.ini").c_str(), 1);
    EXPECT_EQ(sefaz->ConsultaCNPJ("12345678000195", "GO", 1), TF_SEFAZ::kNaoConsultado);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "nfeConfig.ini, linha 2: esperado nome=valor");
    EXPECT_EQ(Guardadas(), "0");
}

}  // namespace
}  // namespace vorda::test
