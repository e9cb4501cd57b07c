#include "roteirizacao/CargaInicial.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "roteirizacao/ConsultasRemessa.h"
#include "roteirizacao/U_ExportacaoPathFindClientes.h"
#include "roteirizacao/U_ExportacaoPathFindProdutos.h"
#include "roteirizacao/U_ExportacaoPathFindVeiculos.h"
#include "roteirizacao/U_ExportacaoRoadnetClientes.h"
#include "roteirizacao/U_ExportacaoRoadnetProdutos.h"
#include "roteirizacao/remessa/ArquivosDaRemessa.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

namespace {

constexpr const char* kSemProduto =
    "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique.";
constexpr const char* kSemVeiculo =
    "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique.";

// The fields that find a row of each list again.
const std::vector<std::string> kChaveProdutos = {"CODIGO_GRUPO", "CODIGO_FAMILIA"};
const std::vector<std::string> kChaveVeiculos = {"CODIGO"};

double SemHora(double data)
{
    return std::floor(data);
}

std::string Juntos(const std::vector<std::string>& campos)
{
    std::string juntos;
    for (const auto& campo : campos) juntos += (juntos.empty() ? "" : ";") + campo;
    return juntos;
}

bool Marcada(const db::DataSet& lista)
{
    const db::Field& selecionado = lista.FieldByName("SELECIONADO");
    return !selecionado.IsNull() && selecionado.AsInteger() == 1;
}

// A value of each marked row of the list under each key of VORDA.CLAUSULA_IN (every key cleared
// first), with statements prepared once and one commit; returns the number of marked rows and
// leaves the list on its last row.
struct ChaveDaSelecao {
    int chave;
    const char* campo;
};
int SelecionaMarcadas(ui::QueryComponent& lista, std::initializer_list<ChaveDaSelecao> chaves)
{
    db::Savepoint selecao(BancoDaBiblioteca());
    RotinasPreparadas rotinas;
    for (const auto& c : chaves) rotinas.LimpaClausulaIn(c.chave);
    int marcadas = 0;
    if (lista.Active() && !lista.IsEmpty()) {
        for (lista.First(); !lista.Eof(); lista.Next()) {
            if (!Marcada(lista)) continue;
            for (const auto& c : chaves)
                // The codes as doubles, which hold every ten-digit code whole.
                rotinas.InsereClausulaIn(c.chave, db::Variant::Double(lista.FieldByName(c.campo).AsFloat()));
            ++marcadas;
        }
        lista.Last();
    }
    rotinas.Libera();
    selecao.Release();
    return marcadas;
}

// A load in progress: the progress panel shows from the start and is hidden at the end, and the
// list stands again on the row it stood on, as far as the list still has that row (a Ravex send
// reads the list again), however the load ends.
class CargaEmCurso {
public:
    CargaEmCurso(ProgressoDaEtapa& progresso, db::DataSet* lista, const std::vector<std::string>& campos)
        : progresso_(progresso), lista_(lista), campos_(Juntos(campos))
    {
        if (lista_ && lista_->Active() && !lista_->IsEmpty())
            for (const auto& campo : campos) linha_.push_back(lista_->FieldByName(campo).Value());
        progresso_.Mostra("");
        Application().ProcessMessages();
    }
    ~CargaEmCurso()
    {
        progresso_.OcultaPainel();
        try {
            if (!linha_.empty() && lista_->Active()) lista_->Locate(campos_, linha_);
        } catch (const std::exception&) {
            // A list that cannot be searched any more has no row to go back to.
        }
    }
    CargaEmCurso(const CargaEmCurso&) = delete;
    CargaEmCurso& operator=(const CargaEmCurso&) = delete;

private:
    ProgressoDaEtapa& progresso_;
    db::DataSet* lista_;
    std::string campos_;
    std::vector<db::Variant> linha_;
};

bool Confirma(const ui::Form& janela, const char* pergunta)
{
    return ui::MessageBox(pergunta, janela.Caption(), ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
}

}  // namespace

const char* CargaInicial::Legenda(Marcacao marcacao)
{
    switch (marcacao) {
        case Marcacao::Desmarca:
            return "Desmarcando registros...";
        case Marcacao::Seleciona:
            return "Selecionando registros...";
        case Marcacao::Inverte:
            break;
    }
    return "Invertendo seleção de registros...";
}

void MarcaLinhasExibidas(ui::GridTableView& grade, db::DataSet& lista, const std::function<int(int atual)>& novo,
                         ui::ProgressBar& barra, const std::function<void()>& aCadaLinha)
{
    grade.FullExpand();
    const std::vector<db::DataSet::Bookmark> linhas = grade.ShownBookmarks();
    barra.SetMax(std::max(0, static_cast<int>(linhas.size()) - 1));
    const db::DisabledControls suspensa(lista);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        lista.GotoBookmark(linhas[i]);
        db::Field& selecionado = lista.FieldByName("SELECIONADO");
        const int valor = novo(selecionado.IsNull() ? 0 : selecionado.AsInteger());
        lista.Edit();
        selecionado.SetAsInteger(valor);
        lista.Post();
        barra.SetPosition(static_cast<int>(i));
        aCadaLinha();
    }
}

CargaInicial::CargaInicial(PaginaCargaInicial pagina, ProgressoDaEtapa& progresso)
    : pagina_(std::move(pagina)), progresso_(progresso), layout_(LayoutDe(pagina_.layout))
{}

void CargaInicial::Marca(ui::GridTableView& grade, Marcacao marcacao, ui::QueryComponent& lista)
{
    try {
        progresso_.Mostra(Legenda(marcacao));
        pagina_.janela.SetActiveControl(nullptr);
        if (lista.Active()) {
            // The shown rows first: editing may reorder the view, the bookmarks stay.
            grade.FullExpand();
            const std::vector<db::DataSet::Bookmark> linhas = grade.ShownBookmarks();
            progresso_.Maximo(std::max(0, static_cast<int>(linhas.size()) - 1));
            const db::DisabledControls desligados(lista);
            for (std::size_t i = 0; i < linhas.size(); ++i) {
                lista.GotoBookmark(linhas[i]);
                const int valor = marcacao == Marcacao::Inverte ? (Marcada(lista) ? 0 : 1) : static_cast<int>(marcacao);
                lista.Edit();
                lista.FieldByName("SELECIONADO").SetAsInteger(valor);
                lista.Post();
                progresso_.Posicao(static_cast<int>(i));
                Application().ProcessMessages();
            }
        }
        progresso_.Legenda("");
        progresso_.OcultaPainel();
    } catch (const std::exception& erro) {
        progresso_.Legenda("");
        progresso_.OcultaPainel();
        ui::MessageDlg(std::string("Ocorreu o seguinte erro: ") + erro.what(), ui::mtError, ui::mbOK);
    }
}

int CargaInicial::SelecionaProdutos(ui::QueryComponent& lista)
{
    return SelecionaMarcadas(lista, {{3, "CODIGO_FAMILIA"}, {4, "CODIGO_GRUPO"}});
}

int CargaInicial::SelecionaVeiculos(ui::QueryComponent& lista)
{
    return SelecionaMarcadas(lista, {{2, "CODIGO"}});
}

// The products of the marked families and groups, in the file of the company's layout. The file
// is written into the export folder, which the load needs as the remittance does.
void CargaInicial::Produtos()
{
    if (!Confirma(pagina_.janela, "Deseja gerar a carga inicial dos produtos selecionados?")) return;
    const CargaEmCurso carga(progresso_, &pagina_.produtos, kChaveProdutos);
    const std::string pasta = pagina_.exigePastaExportacao();
    if (SelecionaProdutos(pagina_.produtos) <= 0) pagina_.recusa(kSemProduto);
    db::Query produtos;
    consultas::Define(produtos, consultas::CargaInicialProduto());
    ContextoDaRemessa contexto(&progresso_);
    if (layout_.envio == Envio::Roadnet)
        ExportarProdutosRoadnet(contexto, pasta, pagina_.empresaSelecionada(), true, produtos);
    else
        ExportarProdutosPathFind(contexto, pasta, pagina_.empresaSelecionada(), true, produtos);
}

// The marked vehicles: in the vehicle file, or for Ravex 2.0 one by one through the
// trip-monitoring window, which needs no folder.
void CargaInicial::Veiculos()
{
    if (!Confirma(pagina_.janela, "Deseja gerar a carga inicial dos veículos selecionados?")) return;
    const bool ravex = layout_.envio == Envio::Ravex;
    const CargaEmCurso carga(progresso_, &pagina_.veiculos, kChaveVeiculos);
    const std::string pasta = ravex ? std::string() : pagina_.exigePastaExportacao();
    if (SelecionaVeiculos(pagina_.veiculos) <= 0) pagina_.recusa(kSemVeiculo);
    if (ravex) {
        EnviaVeiculosRavex();
        return;
    }
    db::Query veiculos;
    consultas::Define(veiculos, consultas::RemessaVeiculo());
    ContextoDaRemessa contexto(&progresso_);
    ExportarVeiculosPathFind(contexto, pasta, pagina_.empresaSelecionada(), veiculos);
}

// Each marked vehicle of the list (its equipment's CODIGO) goes to Ravex, all in one
// trip-monitoring window; the list is read again afterwards and stands where it stood.
void CargaInicial::EnviaVeiculosRavex()
{
    ui::QueryComponent& veiculos = pagina_.veiculos;
    const db::Variant atual =
        veiculos.Active() && !veiculos.IsEmpty() ? veiculos.FieldByName("CODIGO").Value() : db::Variant::Null();
    monitoramento::ExecutaAcaoMonitoramento(
        &pagina_.janela, pagina_.contextoMonitoramento(), [&veiculos](auto& janela) {
            for (veiculos.First(); !veiculos.Eof(); veiculos.Next()) {
                if (!Marcada(veiculos)) continue;
                janela.vCodigoEquipamento = veiculos.FieldByName("CODIGO").AsFloat();
                janela.btnEnviaCargaClick(nullptr);
            }
        });
    veiculos.Close();
    veiculos.Open();
    if (!atual.IsNull()) veiculos.Locate("CODIGO", atual);
}

// The customers of the list as it was last searched, in the customer file of the company's
// layout; a list never searched takes the period the page shows. The list is searched again
// afterwards. The writer reads forward a query of its own with the list's statement and values:
// the grid keeps showing the list, row by row as it stood, and a click in it moves the list, not
// the writer's read.
void CargaInicial::Clientes()
{
    const CargaEmCurso carga(progresso_, nullptr, {});
    const std::string pasta = pagina_.exigePastaExportacao();
    ui::QueryComponent& clientes = pagina_.clientes;
    if (clientes.ParamByName("DATA_FATURAMENTO_INICIAL").IsNull()) {
        clientes.ParamByName("DATA_FATURAMENTO_INICIAL").SetAsDateTime(SemHora(pagina_.inicioFaturamento.Date()));
        clientes.ParamByName("DATA_FATURAMENTO_FINAL").SetAsDateTime(SemHora(pagina_.fimFaturamento.Date()));
    }
    db::Query leitura;
    consultas::Define(leitura, clientes.SQL.Text());
    leitura.Params.AssignValues(clientes.Params);
    std::string arquivo;
    ContextoDaRemessa contexto(&progresso_);
    if (layout_.envio == Envio::Roadnet)
        ExportarClientesRoadnet(contexto, pasta, pagina_.empresaSelecionada(), leitura, arquivo);
    else
        ExportarClientesPathFind(contexto, pasta, pagina_.empresaSelecionada(), leitura, arquivo);
    AbreClientes();
}

void CargaInicial::AbreClientes()
{
    ui::QueryComponent& clientes = pagina_.clientes;
    clientes.Close();
    clientes.ParamByName("CODIGO_EMPRESA").SetAsFloat(pagina_.empresa.FieldByName("CODIGO_EMPRESA").AsFloat());
    clientes.ParamByName("DATA_FATURAMENTO_INICIAL").SetAsDateTime(SemHora(pagina_.inicioFaturamento.Date()));
    clientes.ParamByName("DATA_FATURAMENTO_FINAL").SetAsDateTime(SemHora(pagina_.fimFaturamento.Date()));
    clientes.Open();
}

}  // namespace vorda::roteirizacao
