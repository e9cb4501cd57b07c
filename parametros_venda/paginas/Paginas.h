#pragma once
// The editor's pages. Each body file of this folder is one page of the editor (a top tab, or a
// part of one) and gives the frame one row: its look-up and hour members, its published
// handlers, the parts of the show routine that name its controls and what it adds to a tab's
// activation and to a new row. The frame walks the table of pages (PaginasDoEditor) and names
// none of them, so a new page is its body file, which defines its row (PaginaDoEditor
// Pagina<Nome>()), the row's declaration below and its line in the table (Paginas.cpp).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "parametros_venda/paginas/CamposHora.h"
#include "parametros_venda/paginas/CamposPesquisa.h"

namespace vorda::ui {
class Publisher;
}

namespace vorda::parametros_venda {

class TF_ParametrosVendaDetalhe;

using AcaoDoEditor = std::function<void(TF_ParametrosVendaDetalhe&)>;

// A part of a step of the show routine: the step's number, its place among the step's parts and
// what it does. The frame runs its own parts and the pages' in that order.
struct PassoDeExibicao {
    int numero;
    int parte;
    AcaoDoEditor executa;
};

// What a top tab's activation does (its component's name and the action).
struct AoEntrarNaAba {
    std::string aba;
    AcaoDoEditor executa;
};

struct PaginaDoEditor {
    std::string nome;  // the sheet's caption
    std::vector<CampoPesquisa> pesquisas = {};
    std::vector<CampoHora> horas = {};
    void (*publica)(ui::Publisher&) = nullptr;  // its handlers, published by name
    std::vector<PassoDeExibicao> passos = {};
    std::vector<AoEntrarNaAba> aoEntrar = {};
    AcaoDoEditor aoNovo = {};   // after the record editor's "&Novo"
    AcaoDoEditor aoCriar = {};  // once, when the editor is created
};

// The table of pages, built once, in the order of the editor's tabs.
const std::vector<PaginaDoEditor>& PaginasDoEditor();

// Each page's row, defined by its body file (Gerais.cpp defines PaginaGerais), so that the table
// names only pages that are declared: a misspelt page fails to compile.
PaginaDoEditor PaginaGerais();
PaginaDoEditor PaginaEstoque();
PaginaDoEditor PaginaPedido();
PaginaDoEditor PaginaPedidoHorarios();
PaginaDoEditor PaginaDataEntrega();
PaginaDoEditor PaginaFaturamentoNotas();
PaginaDoEditor PaginaNotaEletronica();
PaginaDoEditor PaginaFundeinfra();
PaginaDoEditor PaginaImportacaoNota();
PaginaDoEditor PaginaDanfe();
PaginaDoEditor PaginaFreteFaturamento();
PaginaDoEditor PaginaFaturamento();
PaginaDoEditor PaginaFrete();
PaginaDoEditor PaginaExpedicao();
PaginaDoEditor PaginaRecepcao();
PaginaDoEditor PaginaIcms();
PaginaDoEditor PaginaCreditoCobranca();
PaginaDoEditor PaginaAnaliseCredito();
PaginaDoEditor PaginaAlcadas();
PaginaDoEditor PaginaCertificado();
PaginaDoEditor PaginaDevolucao();
PaginaDoEditor PaginaIntegracao();
PaginaDoEditor PaginaSafeTraceSefaz();
PaginaDoEditor PaginaPreCadastro();
PaginaDoEditor PaginaMultiCte();

// What one page asks of another: the product groups of the stock output (the DANFE sheet's
// change handler reloads them), and an expense code that must be of a credit expense type (its
// description and its key, colunaSequencia, follow it, both cleared when it is refused or empty).
void AtualizaGruposSaidaEstoque(TF_ParametrosVendaDetalhe& editor);
bool DespesaDeCredito(EditorDePesquisa& editor, const CampoPesquisa& membro, const std::string& colunaSequencia);

}  // namespace vorda::parametros_venda
