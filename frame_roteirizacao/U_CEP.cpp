/*
 * Looks up postal codes at the web service and copies the answer into the host's city and CEP
 * tables. Consulta clears Dados, asks for one CEP, fills Dados from the first item and then runs
 * SincronizaTabelas, whose helpers all read Dados. Pesquisa shows the form, where B_LocalizaClick
 * fills the grid from an address search, and hands the chosen CEP back to Consulta. Both paths
 * therefore write to the tables through the same code.
 */
#include "frame_roteirizacao/U_CEP.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Formularios.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "frame_roteirizacao/WS_CEP.h"
#include "platform/db/Transaction.h"
#include "platform/text/NumberFormat.h"

namespace vorda::frame_roteirizacao {
namespace {

// Zero-based, so five characters stand before the hyphen.
constexpr std::size_t kPosicaoHifen = 5;  // the sixth character of NNNNN-NNN

// A statement of the look-up's own on the library's database.
class Instrucao : public db::Query {
public:
    // Each string becomes one line of the SQL text; parameters are bound by name afterwards,
    // before ExecSQL.
    explicit Instrucao(std::initializer_list<std::string> linhas) : db::Query(SessaoPadrao(), "Data_Base")
    {
        for (const auto& linha : linhas) SQL.Add(linha);
    }
};

// Turns the service's text code into the number the city row stores: "3550308" gives 3550308.0.
// Text that is not an integer throws, which stops the insert before it is executed.
double CodigoMunicipioIBGE(const std::string& codigo)
{
    const auto numero = text::TryStrToInt(codigo);
    if (!numero) throw std::runtime_error("'" + codigo + "' não é um código de município válido");
    return static_cast<double>(*numero);
}

// An item of the service's answer; a nil item is an answer that cannot be read.
const CepStruct& Item(const CepStructArray& resposta, std::size_t indice)
{
    // The at() call also rejects an index past the end, so the unchecked access below is within
    // range.
    if (!resposta.at(indice)) throw std::runtime_error("Resposta do WebService CEP com endereço nulo.");
    return *resposta[indice];
}

// IDCidade stays 0 here because the service does not supply it; LocalizaCidade or InsereCidade
// sets it later.
TDadosCEP DadosDe(const CepStruct& endereco)
{
    TDadosCEP dados;
    dados.CodigoMunicipio = endereco.cod_munic;
    dados.CEP = CepComHifen(endereco.cep);
    dados.Endereco = endereco.endereco;
    dados.UF = endereco.uf;
    dados.Municipio = endereco.nome_munic;
    dados.Bairro = endereco.bairro;
    return dados;
}

}  // namespace

// "01310-100" becomes "01310100"; eight plain digits, or text of five characters or fewer, come
// back unchanged.
std::string CepSemHifen(const std::string& cep)
{
    std::string digitos = cep;
    if (digitos.size() > kPosicaoHifen && digitos[kPosicaoHifen] == '-') digitos.erase(kPosicaoHifen, 1);
    return digitos;
}

// "01310100" becomes "01310-100". The input must not carry a hyphen yet, since one is always
// inserted; text shorter than five characters gets it at the end, so "123" gives "123-".
std::string CepComHifen(const std::string& cep)
{
    std::string comHifen = cep;
    comHifen.insert(std::min(kPosicaoHifen, comHifen.size()), 1, '-');
    return comHifen;
}

void TF_CEP::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("U_CEP.form"));
    p.Field("edtMunic", &TF_CEP::edtMunic);
    p.Field("edtUf", &TF_CEP::edtUf);
    p.Field("edtEnd", &TF_CEP::edtEnd);
    p.Field("edtBairro", &TF_CEP::edtBairro);
    p.Field("spnLimite", &TF_CEP::spnLimite);
    p.Field("CDS", &TF_CEP::CDS);
    p.Field("cxGrid1", &TF_CEP::cxGrid1);
    p.Field("Q_Cidade", &TF_CEP::Q_Cidade);
    p.Field("Q_CEP", &TF_CEP::Q_CEP);
    p.Handler("B_LocalizaClick", &TF_CEP::B_LocalizaClick);
    p.Handler("B_OKClick", &TF_CEP::B_OKClick);
    p.Handler("B_CancelaClick", &TF_CEP::B_CancelaClick);
    p.Handler("cxGrid1DBTableView1DblClick", &TF_CEP::cxGrid1DBTableView1DblClick);
    p.Handler("Pesquisar1Click", &TF_CEP::Pesquisar1Click);
    p.Handler("OK1Click", &TF_CEP::OK1Click);
    p.Handler("Cancela1Click", &TF_CEP::Cancela1Click);
}

void TF_CEP::Inicializa()
{
    Dados = TDadosCEP{};
}

int TF_CEP::Consulta(const std::string& pCEP)
{
    try {
        // Clearing first means that a CEP not found, or a failed request, leaves no address from
        // an earlier look-up in Dados.
        Inicializa();
        const auto configuracao = CepServiceSettings::FromEnvironment();
        const CepStructArray resposta =
            GetISDMCep(false, "", &HTTPRIO1)
                ->ConsultaCep(configuracao.accessToken, CepSemHifen(pCEP), configuracao.clientInfo);
        if (resposta.empty()) return kNaoEncontrado;
        // Dados is filled before the tables are touched, so a kFalha caused by the tables can
        // leave the address in it. The return value, not Dados, tells whether the look-up
        // succeeded.
        Dados = DadosDe(Item(resposta, 0));
        SincronizaTabelas();
        return kEncontrado;
    } catch (...) {
        // Service and table failures alike are the verdict 9; the caller tells the user.
        return kFalha;
    }
}

void TF_CEP::SincronizaTabelas()
{
    // The city and the CEP of one look-up go into the host's tables together or not at all.
    db::Savepoint ponto(BancoDaBiblioteca());
    // Remembered because only an id created in this call has to be cleared on failure; the id of a
    // city that already existed stays valid.
    const bool cidadeNova = !LocalizaCidade();
    try {
        // The city comes first because InsereCep writes its id into the CEP row.
        if (cidadeNova) InsereCidade();
        if (!CepCadastrado()) InsereCep();
    } catch (...) {
        // The new city's row goes with the savepoint: its id names nothing any more.
        if (cidadeNova) Dados.IDCidade = 0;
        throw;
    }
    // Reached only when both steps succeeded; an exception leaves the function without releasing
    // the savepoint.
    ponto.Release();
}

bool TF_CEP::LocalizaCidade()
{
    // Closed first so that Open runs the query again with the new parameters instead of keeping
    // the previous city's result.
    Q_Cidade->Close();
    Q_Cidade->ParamByName("uf").SetAsString(Dados.UF);
    Q_Cidade->ParamByName("descricao").SetAsString(Dados.Municipio);
    Q_Cidade->Open();
    if (Q_Cidade->IsEmpty()) return false;
    Dados.IDCidade = Q_Cidade->FieldByName("ID_CIDADE").AsFloat();
    return true;
}

void TF_CEP::InsereCidade()
{
    // The new id is stored in Dados as well as in the row, and InsereCep picks it up from there.
    // The same number also fills the codigo column.
    Dados.IDCidade = ProximoSequencial("VORDA_FIN.SQ_CIDADE");
    Instrucao insere{"insert into vorda_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)", "values",
                     "(:id_cidade, :codigo, :descricao, :uf, :codigo_municipio_ibge)"};
    insere.ParamByName("id_cidade").SetAsFloat(Dados.IDCidade);
    insere.ParamByName("codigo").SetAsFloat(Dados.IDCidade);
    insere.ParamByName("descricao").SetAsString(Dados.Municipio);
    insere.ParamByName("uf").SetAsString(Dados.UF);
    insere.ParamByName("codigo_municipio_ibge").SetAsFloat(CodigoMunicipioIBGE(Dados.CodigoMunicipio));
    insere.ExecSQL();
}

// Compares with the hyphenated form, the same one InsereCep stores. A CEP already present is left
// as it is, not updated.
bool TF_CEP::CepCadastrado()
{
    Q_CEP->Close();
    Q_CEP->ParamByName("cep").SetAsString(Dados.CEP);
    Q_CEP->Open();
    return !Q_CEP->IsEmpty();
}

// Needs Dados.IDCidade to be set already by LocalizaCidade or InsereCidade.
void TF_CEP::InsereCep()
{
    Instrucao insere{"insert into vorda_fin.cep (cep, logradouro, codigo_cidade, bairro)", "values",
                     "(:cep, :logradouro, :codigo_cidade, :bairro)"};
    insere.ParamByName("cep").SetAsString(Dados.CEP);
    insere.ParamByName("logradouro").SetAsString(Dados.Endereco);
    insere.ParamByName("codigo_cidade").SetAsFloat(Dados.IDCidade);
    insere.ParamByName("bairro").SetAsString(Dados.Bairro);
    insere.ExecSQL();
}

int TF_CEP::Pesquisa()
{
    if (ShowModal() != ui::mrOk) return kCancelado;
    // The grid rows hold neither the municipality code nor the city id, so the chosen CEP is
    // looked up again in full. If no search was made, CDS is not active and an empty CEP is passed
    // on.
    return Consulta(CDS->Active() ? CDS->FieldByName("Cep").AsString() : std::string());
}

// Unlike Consulta, this lets service failures escape as exceptions, and it writes nothing to the
// host's tables.
void TF_CEP::B_LocalizaClick(ui::Component*)
{
    const auto configuracao = CepServiceSettings::FromEnvironment();
    const CepStructArray resposta =
        GetISDMCep(false, "", &HTTPRIO1)
            ->ConsultaEndereco(configuracao.accessToken, edtEnd->Text(), edtBairro->Text(), edtMunic->Text(),
                               edtUf->Text(), spnLimite->Value(), configuracao.clientInfo);
    // The whole answer is read before the list changes: a failure leaves the rows it had.
    std::vector<TDadosCEP> enderecos;
    for (std::size_t i = 0; i < resposta.size(); ++i) enderecos.push_back(DadosDe(Item(resposta, i)));
    CDS->Close();
    // Recreating the data set drops the rows of the previous search. The values below are appended
    // by position, so their order must match the columns defined for CDS.
    CDS->CreateDataSet();
    for (const auto& e : enderecos)
        CDS->AppendRecord({db::Variant::String(e.CEP), db::Variant::String(e.Endereco), db::Variant::String(e.Bairro),
                           db::Variant::String(e.Municipio), db::Variant::String(e.UF)});
    CDS->First();
    cxGrid1->SetFocus();
}

// Only ends the modal loop; Pesquisa sees mrOk and does the look-up after the form closes.
void TF_CEP::B_OKClick(ui::Component*)
{
    SetModalResult(ui::mrOk);
}

void TF_CEP::B_CancelaClick(ui::Component*)
{
    SetModalResult(ui::mrCancel);
}

void TF_CEP::cxGrid1DBTableView1DblClick(ui::GridTableView*)
{
    B_OKClick(this);
}

void TF_CEP::Pesquisar1Click(ui::Component*)
{
    B_LocalizaClick(this);
}

void TF_CEP::OK1Click(ui::Component*)
{
    B_OKClick(this);
}

void TF_CEP::Cancela1Click(ui::Component*)
{
    B_CancelaClick(this);
}

}  // namespace vorda::frame_roteirizacao
