// The route-planning and trip-monitoring sheets of the "Integração" page: the routing layout with
// its folders, Visilog account and toll expense, and the monitoring provider with its API ids.
// The routing plug-in reads these columns from the same company row, so what they hold here is
// what it works with.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "frame_comum/CodigosIntegracao.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

// Used before they are defined below.
void AplicaLayoutDeIntegracao(TF_ParametrosVendaDetalhe& editor);

namespace {

using T = TF_ParametrosVendaDetalhe;
namespace roteiro = frame_comum::layout_roteirizacao;
namespace provedor = frame_comum::layout_monitoramento;

// The monitoring layouts and the sheet each shows alone.
constexpr std::pair<std::string_view, const char*> kFolhasDeMonitoramento[] = {
    {provedor::Ravex, "tbsRavex"},   {provedor::PathFind, "tbsPathFind"}, {provedor::Trafegus, "tbsTrafegus"},
    {provedor::Ravex2, "tbsRavex2"}, {provedor::Apisul, "tbsApisul"},
};

// The routing layouts' panels and the layout each belongs to (the export panel is every
// layout's but Ravex 2.0's, which talks to the provider through the monitoring window).
enum class Camada { So, Exceto };
// A panel is visible when "the chosen layout is this one" and "regra is So" are both true or both
// false. So therefore shows a panel for its own layout alone, and Exceto shows it for every other
// value, including the 0 that stands for no choice.
struct PainelDoLayout {
    const char* painel;
    Camada regra;
    int layout;
};
// A new panel needs a row here and no further code, because AplicaLayoutDeIntegracao walks the
// whole table. Each panel appears once; a second row for the same panel would override the first,
// since the last SetVisible wins.
constexpr PainelDoLayout kPaineisDoLayout[] = {
    {"pnlApiRavex", Camada::So, roteiro::Ravex2},
    {"pnlExportacao", Camada::Exceto, roteiro::Ravex2},
    {"pnlAtualizaCoordenadasCliente", Camada::So, roteiro::PathFind},
    {"pnlRoteirizacaoCrossdocking", Camada::So, roteiro::Roadnet},
    {"pnlWebservice", Camada::So, roteiro::Visilog},
    {"pnlDespesaPedagio", Camada::So, roteiro::PathFind},
};

// The label, edit and button of the import folder, switched as a set so that none is left on the
// sheet without the others.
constexpr const char* kPastaDeImportacao[] = {"lblCaminhoArqivoImportacao", "edtCaminhoArquivoImportacao",
                                              "btnCaminhoArquivoImportacao"};

// Gives the combo's key as an integer. No choice and a key that cannot be read as a number both
// give 0, so callers can compare the result directly without handling null or an exception.
int LayoutDeRoteirizacao(T& e)
{
    // The key comes from the combo and not from the row's column, so the panels follow what the
    // user has just picked.
    const db::Variant chave = e.Controle<ui::DBLookupComboBox>("cbxLayoutIntegracao").KeyValue();
    if (chave.IsNull()) return 0;
    try {
        // The cast drops any fraction: a key of 3.0 gives 3.
        return static_cast<int>(chave.AsFloat());
    } catch (const std::exception&) {
        return 0;
    }
}

// The folder chooser of a read-only path edit: a path is only ever chosen, never typed.
void EscolhePasta(T& e, const char* botao, const char* edicao, const char* coluna)
{
    // The button's enabled state is the permission to change the path, which is why its name is
    // passed in: a caller may name the button of another folder. The row must also be in edit
    // already, because this method never puts it there and the write at the end depends on it.
    if (!e.Controle<ui::Control>(botao).Enabled() || !e.MainTable || !Editando(*e.MainTable)) return;
    // The chooser starts in the folder the edit shows, trimmed so that a path made only of blanks
    // counts as empty.
    std::string pasta(text::Trim(e.Controle<ui::Control>(edicao).Text()));
    // With no path yet, the chooser starts in the program's own folder, found through the Linux
    // link to the running executable. A link that cannot be read throws here, before the chooser
    // opens and before the row is touched.
    if (pasta.empty()) pasta = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    // pasta goes in as the starting folder and comes back as the chosen one. Leaving the chooser
    // without a choice returns here, so the column keeps its value.
    if (!ui::SelectDirectory("", "", pasta, true)) return;
    e.MainTable->FieldByName(coluna).SetAsString(pasta);
}

// Only digits, backspace and the clipboard's control keys reach the PGR code; a paste is not
// filtered.
void SoDigitos(char32_t& Key)
{
    // A range test on the character codes accepts 0 to 9 only; signs, separators and letters fail
    // it.
    const bool digito = Key >= U'0' && Key <= U'9';
    // These are character codes: 8 is backspace, and 3, 22 and 24 are what Ctrl+C, Ctrl+V and
    // Ctrl+X produce.
    const bool controle = Key == 8 || Key == 3 || Key == 22 || Key == 24;
    // Key is a reference, so setting it to 0 is how the handler swallows the keystroke. Accepted
    // keys pass through unchanged.
    if (!digito && !controle) Key = 0;
}

}  // namespace

// Checks a typed expense code and fills in what follows from it: the description in
// m.colunaDescricao and the expense's internal sequence in colunaSequencia. It returns false only
// for a refused code, and even then the code column keeps what was typed; only the two derived
// columns are emptied.
bool DespesaDeCredito(EditorDePesquisa& e, const CampoPesquisa& m, const std::string& colunaSequencia)
{
    db::DataSet& linha = *e.MainTable;
    // Description and sequence are cleared together, so neither can stay behind from an earlier
    // code. Edit comes first because fields can only be written while the row is being edited.
    const auto limpa = [&] {
        linha.Edit();
        linha.FieldByName(m.colunaDescricao).Clear();
        linha.FieldByName(colunaSequencia).Clear();
    };
    // An empty code is a valid answer, meaning no expense, and it is settled here without a query
    // or a message.
    if (linha.FieldByName(m.coluna).IsNull()) {
        limpa();
        return true;
    }
    // The query uses the row's own database connection. It does not filter by type, so that an
    // unknown code and a code of the wrong type can be told apart below.
    db::Query despesa(e.MainTable->GetDatabase());
    for (const char* texto :
         {"SELECT T.SEQUENCIAL_TIPO_DESPESA,         ", "       T.DESCRICAO,                       ",
          "       T.TIPO_DESPESA                     ", "  FROM VORDA_FRO.TIPO_DESPESA T           ",
          " WHERE T.CODIGO_DESPESA = :CODIGO_DESPESA "})
        despesa.SQL.Add(texto);
    despesa.ParamByName("CODIGO_DESPESA").SetAsFloat(linha.FieldByName(m.coluna).AsFloat());
    despesa.Open();
    // recusa stays null for an accepted code. Otherwise it points to a literal or into m.mensagem,
    // so m must outlive the message box. The toll field sets no mensagem and so gets the default
    // text.
    const char* recusa = nullptr;
    // The order matters: TIPO_DESPESA is read only after a row is known to exist. An expense that
    // is found but has a type other than C is refused with the second text.
    if (despesa.IsEmpty())
        recusa = m.mensagem.empty() ? "Tipo Despesa inválido ou não cadastrado." : m.mensagem.c_str();
    else if (despesa.FieldByName("TIPO_DESPESA").AsString() != "C")
        recusa = "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.";
    if (recusa) {
        ui::MessageDlg(recusa, ui::mtWarning, ui::mbOK);
        limpa();
        // The cursor goes back to the code so it can be corrected, but only if the edit can take
        // the focus at that moment.
        auto& edicao = e.Find<ui::Control>(m.edicao);
        if (edicao.CanFocus()) edicao.SetFocus();
        return false;
    }
    // The description is for display, while the sequence is the key of the expense row. Both come
    // from the same record, so they cannot disagree.
    linha.Edit();
    linha.FieldByName(m.colunaDescricao).SetValue(despesa.FieldByName("DESCRICAO").Value());
    linha.FieldByName(colunaSequencia).SetAsFloat(despesa.FieldByName("SEQUENCIAL_TIPO_DESPESA").AsFloat());
    return true;
}

// One search text for all the API fields of this page. Its second column, the name, is the one
// their colunaBusca of 2 points to.
constexpr const char* kApisDeIntegracao =
    "SELECT ID_INTEGRACAO_API \"Código\", NOME \"Nome\" FROM VORDA_MAT.INTEGRACAO_API  ORDER BY NOME ";

// Describes each searchable edit of the page as data: its column, its button, its search and the
// way a typed code is resolved.
std::vector<CampoPesquisa> CamposPesquisaIntegracao()
{
    // The search lists only credit expenses, but a code can also be typed. DespesaDeCredito
    // therefore repeats the type check on exit and fills ID_TIPO_DESPESA_PEDAGIO, which the plain
    // description lookup of the other fields would not do.
    const CampoPesquisa pedagio{
        .edicao = "edtDespesaPedagio",
        .coluna = "CODIGO_DESPESA_PEDAGIO",
        .botao = "btnDespesaPedagio",
        .pesquisa =
            "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM vorda_fro.tipo_despesa    "
            "WHERE "
            "tipo_despesa = 'C'     ORDER BY codigo_despesa         ",
        .colunaBusca = 2,
        .operador = 2,
        .saida = SaidaPesquisa::Propria,
        .colunaDescricao = "DESCRICAO_DESPESA_PEDAGIO",
        .propria = [](EditorDePesquisa& e,
                      const CampoPesquisa& m) { return DespesaDeCredito(e, m, "ID_TIPO_DESPESA_PEDAGIO"); },
    };
    // The first two API fields are separate edits over the same pair of columns, ID_API_RAVEX and
    // DSC_API_RAVEX. A change made in one is a change to the other, so their settings must stay
    // alike.
    return {
        pedagio,
        CampoPesquisa{.edicao = "dbIdApiRav2",
                      .coluna = "ID_API_RAVEX",
                      .botao = "btnIdApiRav2",
                      .pesquisa = kApisDeIntegracao,
                      .colunaBusca = 2,
                      .operador = 1,
                      .saida = SaidaPesquisa::Descricao,
                      .busca = buscas::kIntegracaoApi,
                      .colunaDescricao = "DSC_API_RAVEX",
                      .nuloMantemDescricao = true},
        CampoPesquisa{.edicao = "dbApiIntegracaoRavex2",
                      .coluna = "ID_API_RAVEX",
                      .botao = "btAPI_IntegracaoRavex2",
                      .pesquisa = kApisDeIntegracao,
                      .colunaBusca = 2,
                      .operador = 1,
                      .saida = SaidaPesquisa::Descricao,
                      .busca = buscas::kIntegracaoApi,
                      .colunaDescricao = "DSC_API_RAVEX",
                      .nuloMantemDescricao = true},
        CampoPesquisa{.edicao = "dbAPI_IntegracaoPathFind",
                      .coluna = "ID_API_CARGA_PATHFIND",
                      .botao = "btAPI_IntegracaoPathFind",
                      .pesquisa = kApisDeIntegracao,
                      .colunaBusca = 2,
                      .operador = 1,
                      .saida = SaidaPesquisa::Descricao,
                      .busca = buscas::kIntegracaoApi,
                      .colunaDescricao = "DSC_API_CARGA_PATHFIND",
                      .nuloMantemDescricao = true},
        CampoPesquisa{.edicao = "dbAPI_IntegracaoTrafegus",
                      .coluna = "ID_API_CARGA_TRAFEGUS",
                      .botao = "btAPI_IntegracaoTrafegus",
                      .pesquisa = kApisDeIntegracao,
                      .colunaBusca = 2,
                      .operador = 1,
                      .saida = SaidaPesquisa::Descricao,
                      .busca = buscas::kIntegracaoApi,
                      .colunaDescricao = "DSC_API_CARGA_TRAFEGUS",
                      .nuloMantemDescricao = true},
        CampoPesquisa{.edicao = "dbApiIntegracaoApisul",
                      .coluna = "ID_API_APISUL",
                      .botao = "btAPI_IntegracaoApisul",
                      .pesquisa = kApisDeIntegracao,
                      .colunaBusca = 2,
                      .operador = 1,
                      .saida = SaidaPesquisa::Descricao,
                      .busca = buscas::kIntegracaoApi,
                      .colunaDescricao = "DSC_API_APISUL",
                      .nuloMantemDescricao = true},
    };
}

// Ties handlers to the form's events by name. The names must match those the form uses, or the
// handler is never reached.
void PublicaIntegracao(ui::Publisher& p)
{
    // The panels follow the choice as soon as the list closes, without waiting for the row to be
    // saved. Showing the sheet runs the same routine again.
    p.DataHandler<T, ui::Component*>("cbxLayoutIntegracaoCloseUp",
                                     [](T& e, ui::Component*) { AplicaLayoutDeIntegracao(e); });
    p.DataHandler<T, ui::Component*>("TabSheet4Show", [](T& e, ui::Component*) { AplicaLayoutDeIntegracao(e); });
    p.DataHandler<T, ui::Component*>("btnCaminhoArquivoExportacaoClick", [](T& e, ui::Component*) {
        EscolhePasta(e, "btnCaminhoArquivoExportacao", "edtCaminhoArquivoExportacao", "CAMINHO_GRAVACAO_ARQUIVO_EXP");
    });
    p.DataHandler<T, ui::Component*>("btnCaminhoArquivoImportacaoClick", [](T& e, ui::Component*) {
        EscolhePasta(e, "btnCaminhoArquivoImportacao", "edtCaminhoArquivoImportacao", "CAMINHO_IMP_PED_ROTEIRIZADOR");
    });
    // The XML export folder follows the routing export folder's button.
    p.DataHandler<T, ui::Component*>("SpeedButton5Click", [](T& e, ui::Component*) {
        EscolhePasta(e, "btnCaminhoArquivoExportacao", "edtCaminhoExportacao", "CAMINHO_EXPORTACAO_XML");
    });
    // A key pressed in the XML folder edit acts as a click on its button, so the keyboard opens
    // the chooser as well. The click then passes through the checks in EscolhePasta.
    p.DataHandler<T, ui::Component*, ui::Word&, ui::ShiftState>(
        "edtCaminhoExportacaoKeyDown",
        [](T& e, ui::Component*, ui::Word&, ui::ShiftState) { e.Controle<ui::SpeedButton>("SpeedButton5").Click(); });
    p.DataHandler<T, ui::Component*, char32_t&>("dbCodigoPGR_PadraoKeyPress",
                                                [](T&, ui::Component*, char32_t& Key) { SoDigitos(Key); });
}

// Which sheets and panels the layouts ask for. It never changes a column: a hidden panel keeps its
// values, which are saved with the row and stay readable by the routing plug-in.
void AplicaLayoutDeIntegracao(TF_ParametrosVendaDetalhe& e)
{
    // The two layouts come from different places: monitoring from the row's column, as text, and
    // routing from the combo, as a number. Without a row the monitoring text is empty.
    const std::string monitoramento = e.MainTable ? e.MainTable->FieldByName("LAYOUT_INTEGRACAO").AsString() : "";
    const int layout = LayoutDeRoteirizacao(e);
    // The outer loop only asks whether the code is a listed one. If it is, the inner loop shows
    // its sheet and hides the others; for example, Trafegus leaves tbsTrafegus alone visible. An
    // empty or unlisted code leaves the tabs as they were.
    for (const auto& [codigo, folha] : kFolhasDeMonitoramento) {
        if (monitoramento != codigo) continue;
        for (const auto& [outro, outraFolha] : kFolhasDeMonitoramento)
            e.Controle<ui::TabSheet>(outraFolha).SetTabVisible(outro == monitoramento);
    }
    // Under Ravex monitoring the import folder is offered only for the Roteirizador routing
    // layout. Other monitoring layouts do not touch these three controls.
    if (monitoramento == provedor::Ravex)
        for (const char* controle : kPastaDeImportacao)
            e.Controle<ui::Control>(controle).SetVisible(layout == roteiro::Roteirizador);
    // Worked case with Roadnet chosen: the crossdocking panel gives true == true and shows, the
    // export panel gives false == false and shows, and the Ravex API panel gives false == true and
    // hides.
    for (const PainelDoLayout& p : kPaineisDoLayout)
        e.Controle<ui::Panel>(p.painel).SetVisible((layout == p.layout) == (p.regra == Camada::So));
    // The export panel is sized to what it holds: the export folder part, a gap of 2 and the
    // import part if visible. With heights of 40 and 30 that is 72, or 42 when the import part is
    // hidden.
    auto& importacao = e.Controle<ui::Panel>("pnlCaminhoImportacao");
    e.Controle<ui::Panel>("pnlExportacao")
        .SetHeight(e.Controle<ui::Panel>("pnlCaminhoExportacao").Height() + 2 +
                   (importacao.Visible() ? importacao.Height() : 0));
}

// Opens the list behind the routing combo once. A list that is already open is not read again, so
// its current position is kept.
void AbreLayoutsDeIntegracao(TF_ParametrosVendaDetalhe& e)
{
    auto& layouts = e.Controle<ui::QueryComponent>("Q_LayoutIntegracao");
    if (!layouts.Active()) layouts.Open();
}

// The two monitoring lists follow the same rule as the routing one: each is tested on its own, and
// only a closed one is opened.
void AbreMonitoramentos(TF_ParametrosVendaDetalhe& e)
{
    for (const char* lista : {"Q_TipoMonitoramento", "Q_LayoutIntegracaoMonitoramento"}) {
        auto& consulta = e.Controle<ui::QueryComponent>(lista);
        if (!consulta.Active()) consulta.Open();
    }
}

// A new row starts on the generic routing layout.
void LayoutDaNovaLinha(TF_ParametrosVendaDetalhe& e)
{
    // Only a row being inserted gets the default. An existing row, even one under edit, keeps the
    // layout it has.
    if (e.MainTable && e.MainTable->State() == db::DataSetState::Insert)
        e.Controle<ui::DBLookupComboBox>("cbxLayoutIntegracao").SetKeyValue(db::Variant::Integer(1));
}

// AplicaLayoutDeIntegracao is a step here and also answers two events, so it runs many times for
// one row. It must stay repeatable, and it is, since it only derives visibility and a height from
// the current values.
PaginaDoEditor PaginaIntegracao()
{
    return {.nome = "Sistema de Roteirização, Sistema Monitoramento",
            .pesquisas = CamposPesquisaIntegracao(),
            .publica = PublicaIntegracao,
            .passos = {{7, 2, LayoutDaNovaLinha},
                       {11, 2, AbreLayoutsDeIntegracao},
                       {28, 1, AplicaLayoutDeIntegracao},
                       {30, 1, AbreMonitoramentos}}};
}

}  // namespace vorda::parametros_venda
