#pragma once
#include <string>

#include "platform/soap/HttpRio.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"

// The postal-code (CEP) look-up: a CEP checked at the maker's postal-code service, with the
// host's city and CEP tables completed from its answer, or an address search from which the
// user picks one CEP. The registration look-up owns one TF_CEP and calls both without and with
// showing it.
namespace vorda::frame_roteirizacao {

// The address of the last look-up that found its CEP.
struct TDadosCEP {
    double IDCidade = 0;  // ID_CIDADE of the host's city row
    std::string CodigoMunicipio;
    std::string CEP;  // NNNNN-NNN
    std::string Endereco;
    std::string UF;
    std::string Municipio;
    std::string Bairro;
};

class TF_CEP : public ui::Form {
public:
    // Consulta's verdicts; Pesquisa adds kCancelado.
    static constexpr int kEncontrado = 0;
    static constexpr int kNaoEncontrado = -1;
    static constexpr int kFalha = 9;
    static constexpr int kCancelado = -2;

    explicit TF_CEP(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);

    TDadosCEP Dados;
    // The caller of every request to the service; its time-outs are those of the look-ups.
    soap::HttpRio HTTPRIO1;

    ui::Edit* edtMunic = nullptr;
    ui::Edit* edtUf = nullptr;
    ui::Edit* edtEnd = nullptr;
    ui::Edit* edtBairro = nullptr;
    ui::SpinEdit* spnLimite = nullptr;
    ui::MemTableComponent* CDS = nullptr;
    ui::GridControl* cxGrid1 = nullptr;
    ui::QueryComponent* Q_Cidade = nullptr;
    ui::QueryComponent* Q_CEP = nullptr;

    // 0 found (Dados filled and the host's tables completed), -1 not known to the service
    // (Dados empty), 9 a failure of the service or of the tables (nothing written). Never raises.
    // The CEP comes as NNNNN-NNN or as its eight digits.
    int Consulta(const std::string& pCEP);
    // The address search, modally: -2 when the user cancels (Dados untouched), otherwise
    // Consulta of the CEP of the row the user chose.
    int Pesquisa();
    void Inicializa();
    // The city (by state and name, created with a new id when missing) and the CEP of Dados
    // put into the host's tables, both or neither, in the host's transaction (no commit).
    void SincronizaTabelas();

    void B_LocalizaClick(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void cxGrid1DBTableView1DblClick(ui::GridTableView* Sender);
    void Pesquisar1Click(ui::Component* Sender);
    void OK1Click(ui::Component* Sender);
    void Cancela1Click(ui::Component* Sender);

private:
    // Finds the city of Dados by state and name and takes its id.
    bool LocalizaCidade();
    // A new city row for Dados, with a new id from the sequence.
    void InsereCidade();
    bool CepCadastrado();
    void InsereCep();
};

// The CEP as the service takes it: a hyphen in the sixth position removed, anything else kept.
std::string CepSemHifen(const std::string& cep);
// The service's eight digits as NNNNN-NNN (a hyphen before the sixth character).
std::string CepComHifen(const std::string& cep);

}  // namespace vorda::frame_roteirizacao
