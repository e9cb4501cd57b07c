#pragma once
#include <string>

#include "frame_roteirizacao/U_CEP.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdControls.h"
#include "roteirizacao/sefaz/RespostaCadastro.h"

namespace vorda::roteirizacao {

enum class TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };
// "CNPJ", "IE" or "CPF".
std::string NomeDocumento(TTipoDocumentoConsulta tipo);

// The registration look-up of one document in one state at SEFAZ, through the company's
// fiscal-document manager (HTTP) or through the NF-e component (the company's certificate),
// with the registry's answers kept for a day in VORDA.CACHE_CADASTRO. The batch check calls
// ConsultaCNPJ without showing the form; ConsultaNovoCNPJ shows it as a dialog that also checks
// the postal code and lets the user take the postal service's address.
class TF_SEFAZ : public ui::Form {
public:
    // ConsultaCNPJ's verdicts. kNaoConsultado: the registry was not reached or its answer could
    // not be read (time-out, HTTP error, refused TLS, missing settings, a reported exception,
    // a malformed reply): the customer stays unchecked, never cleared.
    static constexpr int kAtivo = 0;
    static constexpr int kInativo = 1;
    static constexpr int kSemCadastro = -1;  // the registry says the document is no taxpayer in the state
    static constexpr int kNaoConsultado = -9;
    // The dialog's extra verdicts after the postal-code check.
    static constexpr int kCepNaoEncontrado = 3;
    static constexpr int kFalhaCep = 9;

    explicit TF_SEFAZ(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);

    ui::ComboBox* cmbUF = nullptr;
    ui::Edit* edDocumento = nullptr;
    ui::Label* LTipoDocumento = nullptr;
    ui::Label* LProgresso = nullptr;
    ui::Button* cxButton1 = nullptr;
    ui::Panel* Panel1 = nullptr;
    ui::Label* L_nome = nullptr;
    ui::RadioButton* R_endereco1 = nullptr;
    ui::RadioButton* R_endereco2 = nullptr;
    ui::Label* L_cep = nullptr;
    ui::Button* b_confirmar = nullptr;

    TXMLCadastro XMLCadastro;

    // One look-up of `documento` in `uf`, with the NF-e settings of the company of the look-up.
    // A failure while reading the settings or the cache raises; every later failure ends as text
    // in MotivoRetorno.
    void consultarContribuinte(const std::string& documento, const std::string& uf, TXMLCadastro& cadastro);
    // 0 active, 1 not active, -1 no taxpayer in the state (such as status 259), kNaoConsultado a
    // failure or a refusal of the request itself (such as 656, or any status the registry's table
    // does not know).
    int ConsultaCNPJ(const std::string& documento, const std::string& uf, double codigoEmpresa);
    // Whether the last look-up got no answer at all: the request timed out, the connection failed
    // or was refused, the manager answered with an HTTP error. A look-up that the registry or the
    // manager answered (a rejection such as 656, a reported exception) or that missing settings
    // kept from being made did get one.
    bool SemResposta() const { return semResposta_; }
    // The dialog: the verdict, or the dialog's own (3 CEP not found, 9 the CEP service failed).
    int ConsultaNovoCNPJ(const std::string& documento, double codigoEmpresa);
    void Inicializa();

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void cmbUFKeyPress(ui::Component* Sender, char32_t& Key);
    void cxButton1Click(ui::Component* Sender);
    void b_confirmarClick(ui::Component* Sender);

private:
    void Progresso(const std::string& texto);
    int VerdictoDeVariosCadastros();
    void MostraCadastro();

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    std::string _Documento;
    int _Resultado = kSemCadastro;
    frame_roteirizacao::TF_CEP* _F_CEP = nullptr;
    int v_Height = 0;
    // The reply of the last look-up as read, and whether the look-up failed.
    RespostaCadastro resposta_;
    bool falhou_ = false;
    bool semResposta_ = false;
};

}  // namespace vorda::roteirizacao
