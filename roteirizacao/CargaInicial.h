#pragma once
#include <functional>
#include <string>

#include "roteirizacao/listas/LayoutsRoteirizacao.h"

namespace vorda::db {
class DataSet;
}  // namespace vorda::db

namespace vorda::monitoramento {
struct ContextoDaAcao;
}  // namespace vorda::monitoramento

namespace vorda::ui {
class DateEdit;
class Form;
class GridTableView;
class ProgressBar;
class QueryComponent;
}  // namespace vorda::ui

// The initial loads of the route-planning system's master data, the route-planning form's page
// "Carga Inicial": the product groups with their families and the vehicles marked in their lists,
// the customers billed in a period. Each "Gerar Carga" puts the marked rows into VORDA.CLAUSULA_IN
// (families under key 3 and groups under key 4, vehicles under key 2) and writes the file of the
// selected company's layout into its export folder; for Ravex 2.0 the marked vehicles go one by one
// through the trip-monitoring window instead.
namespace vorda::roteirizacao {

class ProgressoDaEtapa;

// What the loads need of the route-planning form: the window that asks the questions and owns the
// trip-monitoring window, the page's lists and billing period, the selected company (its row and
// its code) with its routing layout, and the form's own steps.
struct PaginaCargaInicial {
    ui::Form& janela;
    ui::QueryComponent& produtos;
    ui::QueryComponent& veiculos;
    ui::QueryComponent& clientes;
    ui::QueryComponent& empresa;
    ui::DateEdit& inicioFaturamento;
    ui::DateEdit& fimFaturamento;
    int layout;
    // The company chosen in the form's list, read when a load writes.
    std::function<int()> empresaSelecionada;
    // The export folder; without one the user is told and the step ends.
    std::function<std::string()> exigePastaExportacao;
    // Tells the user why the step cannot go on, hides the progress and ends the step.
    std::function<void(const char* mensagem)> recusa;
    // What the trip-monitoring window needs of the form for a load (no order in work).
    std::function<monitoramento::ContextoDaAcao()> contextoMonitoramento;
};

class CargaInicial {
public:
    // The loads of the form's page, their progress shown on `progresso`.
    CargaInicial(PaginaCargaInicial pagina, ProgressoDaEtapa& progresso);

    // What a marking button does to each shown row's SELECIONADO.
    enum class Marcacao { Desmarca = 0, Seleciona = 1, Inverte = 2 };
    // The shown rows of `grade` in display order: an inverted 1 becomes 0, anything else 1. A
    // failure is shown and ends the marking.
    void Marca(ui::GridTableView& grade, Marcacao marcacao, ui::QueryComponent& lista);

    // "Gerar Carga" of each sheet.
    void Produtos();
    void Veiculos();
    void Clientes();
    // Reads the customer list again for the selected company and the period of the page.
    void AbreClientes();

    // The marked rows' families and groups under keys 3 and 4 (both cleared first), in one
    // transaction; returns their number and leaves the list on its last row.
    static int SelecionaProdutos(ui::QueryComponent& lista);
    // The marked vehicles under key 2, in the same way.
    static int SelecionaVeiculos(ui::QueryComponent& lista);

    // What the progress panel says while a marking runs.
    static const char* Legenda(Marcacao marcacao);

private:
    void EnviaVeiculosRavex();

    PaginaCargaInicial pagina_;
    ProgressoDaEtapa& progresso_;
    const LayoutRoteirizacao& layout_;
};

// The marking walk of a list's grid: each row that the view shows, in display order (every group
// opened first; editing may reorder the view, the rows are taken before), gets SELECIONADO from
// `novo` given its current value and is posted, with the list's display suspended until the walk
// ends. The bar counts the rows (its maximum the number of rows less one) and `aCadaLinha` runs
// after each.
void MarcaLinhasExibidas(ui::GridTableView& grade, db::DataSet& lista, const std::function<int(int atual)>& novo,
                         ui::ProgressBar& barra, const std::function<void()>& aCadaLinha);

}  // namespace vorda::roteirizacao
