#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

// The NF-e component of the registration look-up: a client of the state registry's registration
// query web service (CadConsultaCadastro4), a SOAP 1.2 request over TLS that presents the
// company's A1 certificate (a PKCS#12 file) as its client certificate. The registry's address
// for each state is read from "nfeConfig.ini":
//
//   [NFe]
//   Ambiente=2                 ; 1 production, 2 homologation (the default)
//   CaFile=/etc/ssl/icp.pem    ; optional: trust anchors of the registries' servers (PEM)
//   [Producao]
//   GO=https://nfe.sefaz.go.gov.br/nfe/services/CadConsultaCadastro4
//   [Homologacao]
//   GO=https://homolog.sefaz.go.gov.br/nfe/services/CadConsultaCadastro4
//
// Lines starting with ";" or "#" are comments; names are read without regard to case. The
// servers' certificates are always verified.
namespace vorda::roteirizacao {

// The settings of nfeConfig.ini.
struct ConfiguracaoNFe {
    int ambiente = 2;
    std::string caFile;
    std::map<std::string, std::string> enderecos;  // by state (upper case), of the environment
};

// Reads the file; a line that is neither a section, a name=value nor a comment raises.
ConfiguracaoNFe LeConfiguracaoNFe(const std::filesystem::path& arquivo);

// The ConsCad request of one document in one state, inside its SOAP 1.2 envelope.
std::string EnvelopeConsultaCadastro(const std::string& documento, const std::string& tipoDocumento,
                                     const std::string& uf);

class TspdNFe {
public:
    // Loads nfeConfig.ini; until then the component has no address and every query fails.
    void LoadConfig(const std::filesystem::path& arquivo);
    void SetCNPJ(std::string cnpj) { cnpj_ = std::move(cnpj); }
    void SetUF(std::string uf) { uf_ = std::move(uf); }
    void SetCaminhoCertificado(std::string caminho) { certificado_ = std::move(caminho); }
    void SetSenhaCertificado(std::string senha) { senha_ = std::move(senha); }
    void SetTimeout(std::chrono::milliseconds tempo) { tempo_ = tempo; }

    // The registry's reply (its retConsCad element, or the whole body when it has none) to the
    // query of `documento` (a kind of "CNPJ", "CPF" or "IE") in the state `uf`. Any failure
    // (no address, the certificate unreadable, the connection, an HTTP error) raises with a
    // message that names it and never holds the certificate's password.
    std::string ConsultarCadastro(const std::string& documento, const std::string& tipoDocumento,
                                  const std::string& uf);

private:
    bool configurado_ = false;
    ConfiguracaoNFe configuracao_;
    std::string cnpj_, uf_, certificado_, senha_;
    std::chrono::milliseconds tempo_{12000};
};

// Where the host program keeps nfeConfig.ini (the setting VORDA_NFE_CONFIG, else beside it).
std::filesystem::path ArquivoConfiguracaoNFe();

}  // namespace vorda::roteirizacao
