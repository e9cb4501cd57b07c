#include "parametros_venda/U_ParametrosVenda.h"

#include <stdexcept>
#include <string>

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/RotinasXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "parametros_venda/Formularios.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/linha/LinhaParametros.h"
#include "parametros_venda/linha/PadroesParametros.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

namespace vorda::parametros_venda {

TF_ParametrosVenda* F_ParametrosVenda = nullptr;

namespace {

struct FormatoDeExibicao {
    const char* formato;
    std::initializer_list<const char*> colunas;
};

const FormatoDeExibicao kFormatos[] = {
    {"##0.00", {"PERCENTUAL_LIMITE_TROCA", "RETENCAO_ICMS_FRETE_ALIQUOTA", "TEMPERATURA_MINIMA", "TEMPERATURA_MAXIMA"}},
    {"R$###,###,##0.00", {"VALOR_MINIMO_BOLETO", "TAXA_ADICIONAL"}},
    {",0.00", {"VALOR_PAUTA_FIS"}},
    {"###,###,##0", {"PESO_MINIMO_BALANCAO", "PESO_MAXIMO_BALANCAO", "TARA_MINIMA_BALANCAO", "TARA_MAXIMA_BALANCAO"}},
    {"###,###,##0.000", {"PESO_MEDIO_GANCHO", "PESO_MEDIO_PALLET", "LIMITE_QUEBRA_PESO"}},
};

// The times of the host's jobs are dates, which a sub-select does not declare.
constexpr const char* kDatasDosJobs[] = {
    "DESC_ULTIMA_EXEC_INADIMPLE",    "DESC_PROXIMA_EXEC_INADIMPLE",   "DESC_ULTIMA_EXEC_INATIVIDADE",
    "DESC_PROXIMA_EXEC_INATIVIDADE", "DESC_ULTIMA_EXEC_PONTUALIDADE", "DESC_PROXIMA_EXEC_PONTUALIDADE",
    "DESC_ULTIMA_EXEC_MAC",          "DESC_PROXIMA_EXEC_MAC",         "DESC_ULTIMA_EXEC_MEC",
    "DESC_PROXIMA_EXEC_MEC",
};

// A new row needs a company that has no parameters yet; the user's values stay in the editor.
void EmpresaDaLinhaNova(Gravacao& g)
{
    if (!g.Inserindo()) return;
    if (g.Nulo("CODIGO_EMPRESA")) RecusaComAviso(g, "Informe a empresa.");
    Comando existe(g, {"SELECT 1 FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    existe.Numero("CODIGO_EMPRESA", g.Empresa());
    if (existe.TemLinha()) RecusaComAviso(g, "Já existem parâmetros cadastrados para esta empresa.");
}

}  // namespace

void TF_ParametrosVenda::Publish(ui::Publisher& p)
{
    TCF_EntryGridXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVenda.form"));
    p.Handler("FormCreate", &TF_ParametrosVenda::FormCreate);
    p.Handler("FormShow", &TF_ParametrosVenda::FormShow);
    p.Handler("btnLocalizaClick", &TF_ParametrosVenda::btnLocalizaClick);
    p.Handler("btnNovoClick", &TF_ParametrosVenda::btnNovoClick);
    p.Handler("btnAlteraClick", &TF_ParametrosVenda::btnAlteraClick);
    p.Handler("btnExcluiClick", &TF_ParametrosVenda::btnExcluiClick);
    p.Handler("cxGridParametrosDBTVDblClick", &TF_ParametrosVenda::cxGridParametrosDBTVDblClick);
    p.Handler("Q_ObservacaoBloqueioDevolucaoBeforeOpen", &TF_ParametrosVenda::Q_ObservacaoBloqueioDevolucaoBeforeOpen);
    p.Handler("MainTableAfterInsert", &TF_ParametrosVenda::MainTableAfterInsert);
    p.Handler("MainTableBeforePost", &TF_ParametrosVenda::MainTableBeforePost);
    p.Handler("MainTableAfterOpen", &TF_ParametrosVenda::MainTableAfterOpen);
    p.Handler("MainTableAfterPost", &TF_ParametrosVenda::MainTableAfterPost);
    p.Field("cxGridParametros", &TF_ParametrosVenda::cxGridParametros);
    p.Field("cxGridParametrosDBTV", &TF_ParametrosVenda::cxGridParametrosDBTV);
    p.Field("Q_ObservacaoBloqueioDevolucao", &TF_ParametrosVenda::Q_ObservacaoBloqueioDevolucao);
    p.Field("DS_ObservacaoBloqueioDevolucao", &TF_ParametrosVenda::DS_ObservacaoBloqueioDevolucao);
}

void TF_ParametrosVenda::FormCreate(ui::Component* Sender)
{
    TCF_EntryGridXE::FormCreate(Sender);
    // The statement comes from the row model; columns that are no base columns of the table
    // (those read through NVL) are written under their own names.
    MainTable->SQL.Clear();
    for (const std::string& linha : ComandoDaLinha()) MainTable->SQL.Add(linha);
    MainTable->UpdateNonBaseFields = true;
    for (const char* coluna : kDatasDosJobs) MainTable->DeclareFieldType(coluna, db::FieldType::DateTime);
}

void TF_ParametrosVenda::FormShow(ui::Component*)
{
    btnLocaliza->Click();
}

void TF_ParametrosVenda::btnLocalizaClick(ui::Component*)
{
    MainTable->Close();
    MainTable->Open();
}

// The editor of one action: created, stored in its unit's variable, driven, and released (a
// deferred free) also when the action ends with an exception.
template <class Acao>
void TF_ParametrosVenda::ComEditor(ui::Component* dono, Acao&& acao)
{
    TF_ParametrosVendaDetalhe* editor = ui::Create<TF_ParametrosVendaDetalhe>(dono, &F_ParametrosVendaDetalhe);
    try {
        acao(*editor);
    } catch (...) {
        editor->Release();
        throw;
    }
    editor->Release();
}

void TF_ParametrosVenda::btnNovoClick(ui::Component*)
{
    try {
        ComEditor(this, [this](TF_ParametrosVendaDetalhe& editor) { editor.NovoRegistro(*MainTable); });
    } catch (...) {
        MainTable->Close();
        MainTable->Open();
        throw;
    }
    MainTable->Close();
    MainTable->Open();
}

void TF_ParametrosVenda::btnAlteraClick(ui::Component*)
{
    try {
        ComEditor(&frame_parametros::Application(),
                  [this](TF_ParametrosVendaDetalhe& editor) { editor.AlteraRegistro(*MainTable); });
    } catch (...) {
        btnLocaliza->Click();
        throw;
    }
    btnLocaliza->Click();
}

void TF_ParametrosVenda::btnExcluiClick(ui::Component*)
{
    ComEditor(this, [this](TF_ParametrosVendaDetalhe& editor) { editor.ExcluiRegistro(*MainTable, true, ui::mrNone); });
}

void TF_ParametrosVenda::cxGridParametrosDBTVDblClick(ui::GridTableView*)
{
    btnAlteraClick(btnAltera);
}

void TF_ParametrosVenda::Q_ObservacaoBloqueioDevolucaoBeforeOpen(db::DataSet& DataSet)
{
    auto& consulta = static_cast<db::Query&>(DataSet);
    consulta.ParamByName("CODIGO_EMPRESA").SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
}

void TF_ParametrosVenda::MainTableAfterInsert(db::DataSet& DataSet)
{
    AplicaPadroes(DataSet);
}

const std::vector<PassoAntesDeGravar>& TF_ParametrosVenda::PassosAntesDeGravar()
{
    static const std::vector<PassoAntesDeGravar> passos = [] {
        std::vector<PassoAntesDeGravar> todos{{"0", "Empresa da linha nova", EmpresaDaLinhaNova}};
        for (const auto* bloco : {&PassosGerais(), &PassosDosJobs(), &PassosFinais()})
            todos.insert(todos.end(), bloco->begin(), bloco->end());
        return todos;
    }();
    return passos;
}

void TF_ParametrosVenda::MainTableBeforePost(db::DataSet& DataSet)
{
    if (!F_ParametrosVendaDetalhe) throw std::logic_error("a company row is saved through its editor");
    Gravacao gravacao{*this, DataSet, *F_ParametrosVendaDetalhe, {}};
    for (const PassoAntesDeGravar& passo : PassosAntesDeGravar()) passo.executa(gravacao);
}

void TF_ParametrosVenda::MainTableAfterOpen(db::DataSet& DataSet)
{
    TCF_EntryGridXE::MainTableAfterOpen(DataSet);
    SetFlagKey(DataSet, {"CODIGO_EMPRESA"});
    SetFlagField(DataSet, ColunasSomenteLeitura(), db::ProviderFlag{});
    for (const FormatoDeExibicao& f : kFormatos)
        for (const char* coluna : f.colunas) DataSet.FieldByName(coluna).DisplayFormat = f.formato;
}

// The additional-data text of the editor reaches the row inside the save's transaction, so that
// a refused or failed save leaves it as it was: the block has no COMMIT, which would make it and
// everything run before it permanent before the row is written. The row itself is written by the
// record editor's apply that follows the post in the same transaction; its cache is kept until
// that commits, so a failed save can be retried with the user's values. The text is the memo's as
// the user left it, the same that the memo writes into the row's own column: its lines keep the
// line ends they have, and none is added after the last, which would make a text of the column's
// whole size too long for it (and a text loaded with a closing line end keeps it, unchanged).
void TF_ParametrosVenda::MainTableAfterPost(db::DataSet& DataSet)
{
    if (F_ParametrosVendaDetalhe && F_ParametrosVendaDetalhe->mmDados) {
        db::Query danfe(MainTable->GetDatabase());
        for (const char* linha : {"begin   ", "  UPDATE VORDA_VEN.PARAMETROS                          ",
                                  "  SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE ",
                                  "  WHERE  CODIGO_EMPRESA = :CODIGO_EMPRESA        ;     ",
                                  "end ;                                                  "})
            danfe.SQL.Add(linha);
        danfe.ParamByName("DADOS_ADICIONAIS_DANFE").SetAsString(F_ParametrosVendaDetalhe->mmDados->Text());
        danfe.ParamByName("CODIGO_EMPRESA").SetAsFloat(DataSet.FieldByName("CODIGO_EMPRESA").AsFloat());
        danfe.ExecSQL();
    }
    TCF_EntryGridXE::MainTableAfterPost(DataSet);
}

bool TF_ParametrosVenda::Fn_CalculoFaturamentoMetodoM()
{
    db::Query consulta(&frame_parametros::ConexaoDaBiblioteca());
    consulta.SQL.Add("select calculo_faturamento               ");
    consulta.SQL.Add("  from vorda.config_vorda t              ");
    consulta.SQL.Add("  where calculo_faturamento = 'METODO_M' ");
    consulta.Open();
    return !consulta.IsEmpty();
}

double TF_ParametrosVenda::ConverteVariantNumero(const db::Variant& Valor)
{
    try {
        return frame_parametros::TextoParaNumero(Valor.IsNull() ? std::string() : Valor.AsString(), 0);
    } catch (...) {
        return 0;
    }
}

}  // namespace vorda::parametros_venda
