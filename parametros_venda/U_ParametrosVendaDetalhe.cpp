/*
 * Drives the detail editor for one company's sales parameters, working on the MainTable row handed
 * over by the company list. Showing the form runs a sorted table of numbered steps, to which the
 * editor's pages add their own; saving runs a table of checks and then the inherited save. Detail
 * lists are filled by company code and written in two stages, GravaDetalhes applying the cached
 * changes and DetalhesGravados settling them. The observation text lives in a query of the list
 * form, so the editor needs F_ParametrosVenda to exist.
 */
#include "parametros_venda/U_ParametrosVendaDetalhe.h"

#include <algorithm>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/Formularios.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalheAgente.h"
#include "parametros_venda/U_ParametrosVendaDetalheCertificadoInspecao.h"
#include "parametros_venda/U_ParametrosVendaDetalheFornecedorUF.h"
#include "parametros_venda/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "parametros_venda/gravacao/PassosDaGravacao.h"
#include "parametros_venda/paginas/Edicao.h"
#include "platform/base/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::parametros_venda {

// The editor in use. The list form stores it on creation, and the save rules and other units reach
// the editor through it.
TF_ParametrosVendaDetalhe* F_ParametrosVendaDetalhe = nullptr;
std::string ValidacaoFalhou = "N";
constexpr char kValidacaoPendente = 'N';
std::string TextoExcecoesExpedicao;

namespace {

// Stops with a logic_error when the list form does not exist, instead of dereferencing a null
// pointer in the observation routines.
TF_ParametrosVenda& Lista()
{
    if (!F_ParametrosVenda) throw std::logic_error("the parameter editor needs the company list");
    return *F_ParametrosVenda;
}

// Closing first makes Open run the statement again; any parameters must already hold their values.
void Reabre(db::DataSet& d)
{
    d.Close();
    d.Open();
}

}  // namespace

// Release defers the destruction, so another editor may already be stored in the global when this
// one dies. The comparison keeps the newer pointer from being cleared.
TF_ParametrosVendaDetalhe::~TF_ParametrosVendaDetalhe()
{
    if (F_ParametrosVendaDetalhe == this) F_ParametrosVendaDetalhe = nullptr;
}

void TF_ParametrosVendaDetalhe::Publish(ui::Publisher& p)
{
    TCF_DetailGridXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVendaDetalhe.form"));
    p.Handler("FormCreate", &TF_ParametrosVendaDetalhe::FormCreate);
    p.Handler("FormShow", &TF_ParametrosVendaDetalhe::FormShow);
    p.Handler("FormClose", &TF_ParametrosVendaDetalhe::FormClose);
    p.Handler("FormCloseQuery", &TF_ParametrosVendaDetalhe::FormCloseQuery);
    p.Handler("FormDestroy", &TF_ParametrosVendaDetalhe::FormDestroy);
    p.Handler("PageControl1Change", &TF_ParametrosVendaDetalhe::PageControl1Change);
    p.Handler("B_NovoClick", &TF_ParametrosVendaDetalhe::B_NovoClick);
    p.Handler("B_GravaClick", &TF_ParametrosVendaDetalhe::B_GravaClick);
    p.Handler("DBLookupComboBox1CloseUp", &TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp);
    p.Handler("b_ExpandirClick", &TF_ParametrosVendaDetalhe::b_ExpandirClick);
    p.Handler("Q_Permissao_AgenteAfterInsert", &TF_ParametrosVendaDetalhe::Q_Permissao_AgenteAfterInsert);
    p.Handler("Q_Permissao_AgenteBeforePost", &TF_ParametrosVendaDetalhe::Q_Permissao_AgenteBeforePost);
    p.Handler("Q_Certificado_InspecaoAfterInsert", &TF_ParametrosVendaDetalhe::Q_Certificado_InspecaoAfterInsert);
    // Search and time fields come from the pages' tables, so adding one to a page publishes it
    // without a new line here.
    PublicaCamposPesquisa(p, CamposDePesquisa());
    PublicaCamposHora(p, CamposDeHora());
    // A page without handlers or fields of its own leaves publica empty and is skipped.
    for (const PaginaDoEditor& pagina : PaginasDoEditor())
        if (pagina.publica) pagina.publica(p);
    p.Field("Panel4", &TF_ParametrosVendaDetalhe::Panel4);
    p.Field("DBLookupComboBox1", &TF_ParametrosVendaDetalhe::DBLookupComboBox1);
    p.Field("PageControl1", &TF_ParametrosVendaDetalhe::PageControl1);
    p.Field("TabSheet2", &TF_ParametrosVendaDetalhe::TabSheet2);
    p.Field("TabSheetExp", &TF_ParametrosVendaDetalhe::TabSheetExp);
    p.Field("DBEdit4", &TF_ParametrosVendaDetalhe::DBEdit4);
    p.Field("mmDados", &TF_ParametrosVendaDetalhe::mmDados);
    p.Field("Memo_ObservacaoBloqueioEtiquetas", &TF_ParametrosVendaDetalhe::Memo_ObservacaoBloqueioEtiquetas);
    p.Field("Q_Empresa", &TF_ParametrosVendaDetalhe::Q_Empresa);
    p.Field("DS_Empresa", &TF_ParametrosVendaDetalhe::DS_Empresa);
    p.Field("Q_Parametros", &TF_ParametrosVendaDetalhe::Q_Parametros);
    p.Field("Q_PermiteCamara", &TF_ParametrosVendaDetalhe::Q_PermiteCamara);
    p.Field("Q_PermissaoUsuario", &TF_ParametrosVendaDetalhe::Q_PermissaoUsuario);
    p.Field("Q_Permissao_Agente", &TF_ParametrosVendaDetalhe::Q_Permissao_Agente);
    p.Field("DS_Permissao_Agente", &TF_ParametrosVendaDetalhe::DS_Permissao_Agente);
    p.Field("Q_Certificado_Inspecao", &TF_ParametrosVendaDetalhe::Q_Certificado_Inspecao);
    p.Field("DS_Certificado_Inspecao", &TF_ParametrosVendaDetalhe::DS_Certificado_Inspecao);
    p.Field("Q_ContaContabil", &TF_ParametrosVendaDetalhe::Q_ContaContabil);
    p.Field("Q_ContaContabilAnt", &TF_ParametrosVendaDetalhe::Q_ContaContabilAnt);
    p.Field("Q_ClientesSafeTrace", &TF_ParametrosVendaDetalhe::Q_ClientesSafeTrace);
    p.Field("Q_AnaliseCredito", &TF_ParametrosVendaDetalhe::Q_AnaliseCredito);
    p.Field("Q_PermissoesControleVida", &TF_ParametrosVendaDetalhe::Q_PermissoesControleVida);
    p.Field("Q_NFE_Contingencia", &TF_ParametrosVendaDetalhe::Q_NFE_Contingencia);
    p.Field("Q_Autorizacao_Download_XML", &TF_ParametrosVendaDetalhe::Q_Autorizacao_Download_XML);
    p.Field("QParametroUsuarioCobranca", &TF_ParametrosVendaDetalhe::QParametroUsuarioCobranca);
    p.Field("Q_ExcecaoPorAgenteVendas", &TF_ParametrosVendaDetalhe::Q_ExcecaoPorAgenteVendas);
    p.Field("Qr_Alcada_Limite_Credito", &TF_ParametrosVendaDetalhe::Qr_Alcada_Limite_Credito);
    p.Field("Qr_Alcada_Limite_Credito_Usuario", &TF_ParametrosVendaDetalhe::Qr_Alcada_Limite_Credito_Usuario);
    p.Field("Q_GeraSaidaEstoque", &TF_ParametrosVendaDetalhe::Q_GeraSaidaEstoque);
    p.Field("Qr_TipoCarga", &TF_ParametrosVendaDetalhe::Qr_TipoCarga);
    p.Field("Qr_ProdutoPredominante", &TF_ParametrosVendaDetalhe::Qr_ProdutoPredominante);
}

namespace {

// The members of one family, every page's in the table's order.
template <class M>
std::vector<M> DasPaginas(std::vector<M> PaginaDoEditor::*familia)
{
    // The pointer to member selects which vector of a page is collected, so one routine serves
    // searches, times and tab actions. The result holds copies, with the order inside each page
    // kept.
    std::vector<M> todos;
    for (const PaginaDoEditor& pagina : PaginasDoEditor()) {
        const std::vector<M>& membros = pagina.*familia;
        todos.insert(todos.end(), membros.begin(), membros.end());
    }
    return todos;
}

}  // namespace

const std::vector<CampoPesquisa>& TF_ParametrosVendaDetalhe::CamposDePesquisa()
{
    // Collected on the first call and kept for the life of the program, so the returned reference
    // stays valid and later calls cost nothing.
    static const std::vector<CampoPesquisa> membros = DasPaginas(&PaginaDoEditor::pesquisas);
    return membros;
}

const std::vector<CampoHora>& TF_ParametrosVendaDetalhe::CamposDeHora()
{
    static const std::vector<CampoHora> membros = DasPaginas(&PaginaDoEditor::horas);
    return membros;
}

bool TF_ParametrosVendaDetalhe::Inserindo() const
{
    return MainTable && MainTable->State() == db::DataSetState::Insert;
}

// ---- Show

const std::vector<PassoDeExibicao>& TF_ParametrosVendaDetalhe::PassosDeExibicao()
{
    using T = TF_ParametrosVendaDetalhe;
    // The whole table is built once and shared by all editors, which is why the steps take the
    // editor as an argument and capture nothing.
    static const std::vector<PassoDeExibicao> passos = [] {
        // Each entry is step number, part within the step, and action. Numbers missing here, such
        // as 2 or 8, are free for the pages' steps, and a page may also add another part to a
        // number used here.
        std::vector<PassoDeExibicao> todos = {
            {1, 1, &T::AbreObservacaoBloqueio},
            {3, 1, &T::ReabrePermissaoUsuario},
            {6, 1, &T::VerificaTipoNF},
            {7, 1, &T::PreparaEmpresa},
            {9, 1, [](T&) { ValidacaoFalhou.assign(1, kValidacaoPendente); }},
            {10, 1, [](T& e) { e.TCF_DetailGridXE::FormShow(&e); }},
            {11, 1, &T::AbreEmpresas},
            {12, 1, &T::AbreListasDaEmpresa},
            {13, 2, &T::AbreParametros},
            {16, 2, &T::HabilitaNaoUtilizaContaEspecie},
            {17, 1, &T::LePlanoDeContas},
            {27, 1,
             [](T& e) {
                 // Applied just to a row in edit: the routine clears CANHOTO_PENDENTE_DIAS when
                 // the switch is not 1.
                 if (e.Alterando()) e.habilitaQuantidadeDiasPendentes(e.Chave("IMPRIME_CANHOTO_PENDENTE_FAT") == 1);
             }},
            {29, 1,
             [](T& e) {
                 // Same rule as step 27: with the switch off, COTA_QUANTIDADE_DIAS is cleared, so
                 // a new row is left out.
                 if (e.Alterando()) e.HabilitaCotaFaturamentoDias(e.Chave("COTA_FATURAMENTO_ATE") == 1);
             }},
            {33, 3, [](T& e) { e.HabilitaDespesaTaxaEntrega(e.Chave("TAXA_ENTREGA_SETOR") == 1); }},
            {37, 1, &T::LePermiteCamara},
            {40, 3, &T::HabilitaDataInicioControleFaturamento},
            {40, 4, &T::HabilitaDesabilitaSubNiveisExpedicao},
            {46, 1, &T::ValoresDoFundeinfra},
            {47, 1, [](T& e) { e.vValidaObjetoCustoDaContaContabil = true; }},
        };
        for (const PaginaDoEditor& pagina : PaginasDoEditor())
            todos.insert(todos.end(), pagina.passos.begin(), pagina.passos.end());
        // Number decides first, then part: {40, 3} runs before {40, 4}, and a page's {40, 1} would
        // run before both. A step's place in the source therefore does not matter.
        std::stable_sort(todos.begin(), todos.end(), [](const PassoDeExibicao& a, const PassoDeExibicao& b) {
            return a.numero != b.numero ? a.numero < b.numero : a.parte < b.parte;
        });
        const auto igual = [](const PassoDeExibicao& a, const PassoDeExibicao& b) {
            return a.numero == b.numero && a.parte == b.parte;
        };
        // After sorting, equal places are neighbours, so comparing adjacent entries finds every
        // clash. The exception leaves the static unset, and the next call builds the table and
        // fails again.
        if (std::adjacent_find(todos.begin(), todos.end(), igual) != todos.end())
            throw std::logic_error("two parts of the editor's show routine share their place");
        return todos;
    }();
    return passos;
}

void TF_ParametrosVendaDetalhe::FormShow(ui::Component*)
{
    // An exception in one step ends the sequence, and the later steps do not run.
    for (const PassoDeExibicao& passo : PassosDeExibicao()) passo.executa(*this);
}

void TF_ParametrosVendaDetalhe::AbreObservacaoBloqueio()
{
    // Step 1 reopens the list form's query, whose BeforeOpen handler binds the company of the
    // current MainTable row.
    Reabre(*Lista().Q_ObservacaoBloqueioDevolucao);
}

// A new row starts on the company combo, preset to the connection's company; the company of an
// existing row cannot change.
void TF_ParametrosVendaDetalhe::PreparaEmpresa()
{
    PageControl1->SetActivePage(TabSheet2);
    if (Inserindo()) {
        // Chosen in step 7, ahead of the inherited FormShow in step 10.
        FirstTabField = DBLookupComboBox1;
        DBLookupComboBox1->SetEnabled(true);
        // The combo's list is opened before its key is set. Step 11 then finds the query active
        // and leaves it alone.
        if (!Q_Empresa->Active()) Q_Empresa->Open();
        // This presets the combo; DBLookupComboBox1CloseUp is where the company is copied into the
        // row.
        DBLookupComboBox1->SetKeyValue(frame_parametros::EmpresaAtual());
    } else {
        FirstTabField = DBEdit4;
        DBLookupComboBox1->SetEnabled(false);
    }
}

void TF_ParametrosVendaDetalhe::AbreEmpresas()
{
    if (!Q_Empresa->Active()) Q_Empresa->Open();
}

void TF_ParametrosVendaDetalhe::AbreParametros()
{
    // Closed before the parameter changes, so that Open fetches the parameters of this row's
    // company.
    Q_Parametros->Close();
    Q_Parametros->ParamByName("codigo_empresa").SetAsFloat(MainTable->FieldByName("codigo_empresa").AsFloat());
    Q_Parametros->Open();
}

void TF_ParametrosVendaDetalhe::LePermiteCamara()
{
    nomeTerminal = frame_parametros::NomeEstacao();
    Q_PermiteCamara->Close();
    Q_PermiteCamara->ParamByName("P_ESTACAO").SetAsString(nomeTerminal);
    Q_PermiteCamara->ParamByName("CODIGO_EMPRESA").SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
    Q_PermiteCamara->Open();
    // The permission is looked up by workstation and company together; a pair with no row counts
    // as 0, no permission.
    permite_enderecar_camara =
        Q_PermiteCamara->IsEmpty()
            ? 0
            : static_cast<int>(Q_PermiteCamara->FieldByName("PERMITE_ENDERECAR_CAMARA").AsInteger());
}

void TF_ParametrosVendaDetalhe::ReabrePermissaoUsuario()
{
    Controle<ui::PageControl>("pgCreditoCobranca").SetActivePage(&Controle<ui::TabSheet>("tsBloqueioDesbloqueio"));
    Reabre(*Q_PermissaoUsuario);
}

namespace {

// The company's detail lists, each with the parameter that takes the row's company.
constexpr std::pair<const char*, const char*> kListasDaEmpresa[] = {
    {"Q_AnaliseCredito", "codigo_empresa"},          {"Q_PermissoesControleVida", "codigo_empresa"},
    {"Q_Permissao_Agente", "id_parametro"},          {"Q_Certificado_Inspecao", "codigo_empresa"},
    {"Q_NFE_Contingencia", "codigo_empresa"},        {"Q_Autorizacao_Download_XML", "codigo_empresa"},
    {"QParametroUsuarioCobranca", "codigo_empresa"}, {"Q_ExcecaoPorAgenteVendas", "codigo_empresa"},
};

}  // namespace

void TF_ParametrosVendaDetalhe::AbreListasDaEmpresa()
{
    // Read once and given to all the lists. Q_Permissao_Agente takes it as id_parametro, because
    // its rows carry the company code in that column, as Q_Permissao_AgenteAfterInsert writes it.
    const double empresa = MainTable->FieldByName("codigo_empresa").AsFloat();
    for (const auto& [nome, parametro] : kListasDaEmpresa) {
        // The lists are found by component name, so renaming one in the form means changing the
        // table above too.
        auto& lista = Controle<ui::QueryComponent>(nome);
        lista.Close();
        lista.ParamByName(parametro).SetAsFloat(empresa);
        lista.Open();
    }
}

// With a unified chart the ICMS commitment is an account: an existing row has its cost object
// derived again from it.
void TF_ParametrosVendaDetalhe::LePlanoDeContas()
{
    const db::Variant valor = frame_parametros::ConfigValor("plano_contas_unificado");
    // A missing setting counts as 0, meaning the chart is not unified.
    plano_contas_unificado = valor.IsNull() ? 0 : static_cast<int>(valor.AsFloat());
    // The setting is stored before this exit, so plano_contas_unificado is current for new rows as
    // well.
    if (!Alterando() || plano_contas_unificado != 1) return;
    verifica_conta_contabil(Chave("EMPENHO_ICMS"));
    verifica_conta_contabil_st_antecipado(Chave("CONTA"));
}

void TF_ParametrosVendaDetalhe::ValoresDoFundeinfra()
{
    // These are starting values for a new company; an existing row keeps what was saved, including
    // fields left empty.
    if (!Inserindo()) return;
    MainTable->FieldByName("PREFIXO_DOCUMENTO_FUNDEINFRA").SetAsString("FUNDEINFRA / ");
    MainTable->FieldByName("DIAS_VENCIMENTO_FUNDEINFRA").SetAsInteger(20);
    MainTable->FieldByName("VENCIMENTO_PROX_MES_FUNDEINFRA").SetAsInteger(1);
    MainTable->FieldByName("RECOLHIMENTO_FUNDEINFRA").SetAsString("A");
}

// Null reads as 0, so an unset switch behaves as one switched off. Code that must tell null from 0
// has to ask the field itself.
double TF_ParametrosVendaDetalhe::Chave(std::string_view coluna) const
{
    const db::Field& campo = MainTable->FieldByName(coluna);
    return campo.IsNull() ? 0 : campo.AsFloat();
}

// True for an existing row in edit mode; a row being inserted or merely browsed gives false, as
// does an editor without a table.
bool TF_ParametrosVendaDetalhe::Alterando() const
{
    return MainTable && MainTable->State() == db::DataSetState::Edit;
}

// ---- Save

const std::vector<VerificacaoDeGravacao>& TF_ParametrosVendaDetalhe::VerificacoesDeGravacao()
{
    using T = TF_ParametrosVendaDetalhe;
    // Execution follows the order of this list. GravacaoPermitida does not read the numbers, so
    // moving an entry changes the order even if its number stays.
    static const std::vector<VerificacaoDeGravacao> verificacoes = {
        {1, &T::CategoriasDoMultiCte}, {2, &T::ContaDoFundeinfra},         {3, &T::ContaDoMultiCte},
        {4, &T::HoraDoMaiorAcumulo},   {5, &T::GravaSaidaDeEstoque},       {6, &T::EtiquetaDoClienteNaExpedicao},
        {7, &T::CamaraDaSeparacao},    {8, &T::EtiquetaDePesagemDoPallet}, {9, &T::GravaListasDaEmpresa},
    };
    return verificacoes;
}

// The first refusal ends the run: if check 4 returns false, checks 5 to 9 are not called, among
// them the two whose names begin with Grava.
bool TF_ParametrosVendaDetalhe::GravacaoPermitida()
{
    for (const VerificacaoDeGravacao& v : VerificacoesDeGravacao())
        if (!v.aprova(*this)) return false;
    return true;
}

// The checks, then the record editor's save and close.
void TF_ParametrosVendaDetalhe::B_GravaClick(ui::Component*)
{
    // The inherited handler receives the save button itself, whatever component started this one.
    if (GravacaoPermitida()) TCF_DetailGridXE::B_GravaClick(B_Grava);
}

// Writes the lists in ListasDaGravacao and then the observation. It leaves the caches uncommitted;
// DetalhesGravados does that as a separate step once the save has gone through.
void TF_ParametrosVendaDetalhe::GravaDetalhes()
{
    for (db::Query* lista : ListasDaGravacao) {
        if (!lista->Active()) continue;
        // A row still being typed is posted first, so that it is part of the cached changes that
        // ApplyUpdates sends.
        if (Editando(*lista)) lista->Post();
        lista->ApplyUpdates();
    }
    GravaObservacao();
}

// The observation is a second view of the row just written: for a new company its text goes
// into that row rather than into a row of its own.
void TF_ParametrosVendaDetalhe::GravaObservacao()
{
    db::Query& observacao = *Lista().Q_ObservacaoBloqueioDevolucao;
    if (!observacao.Active()) return;
    // Posting comes before the pending test, otherwise text still in edit would not be counted as
    // a change.
    if (Editando(observacao)) observacao.Post();
    if (!observacao.UpdatesPending()) return;
    // An existing row was changed, so the query can write its own update. An inserted one would
    // add a second PARAMETROS row for the company, which the UPDATE below avoids.
    if (observacao.GetUpdateStatus() != db::UpdateStatus::Inserted) {
        observacao.ApplyUpdates();
        return;
    }
    // Uses MainTable's database, so the statement runs on the connection that wrote the new row
    // and can find it.
    db::Query linha(MainTable->GetDatabase());
    linha.SQL.Add("UPDATE VORDA_VEN.PARAMETROS SET OBSERVACAO = :OBSERVACAO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    linha.ParamByName("OBSERVACAO").SetValue(observacao.FieldByName("OBSERVACAO").Value());
    linha.ParamByName("CODIGO_EMPRESA").SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
    linha.ExecSQL();
}

// Settles the caches that GravaDetalhes applied. For a new company the observation's inserted row
// was written by a direct UPDATE and is still pending in its query, so it needs this call as well.
void TF_ParametrosVendaDetalhe::DetalhesGravados()
{
    for (db::Query* lista : ListasDaGravacao)
        if (lista->Active()) lista->CommitUpdates();
    db::Query& observacao = *Lista().Q_ObservacaoBloqueioDevolucao;
    if (observacao.Active()) observacao.CommitUpdates();
}

// ---- Other handlers

void TF_ParametrosVendaDetalhe::FormCreate(ui::Component* Sender)
{
    TCF_DetailGridXE::FormCreate(Sender);
    // The four secondary forms are owned by this editor and kept in globals, so they share its
    // lifetime; FormDestroy frees them in reverse order.
    F_ParametrosVendaDetalheAgente = ui::Create<TF_ParametrosVendaDetalheAgente>(this);
    F_ParametrosVendaDetalheCertificadoInspecao = ui::Create<TF_ParametrosVendaDetalheCertificadoInspecao>(this);
    F_ParametrosVendaDetalheHistoricoDadosAdicionais =
        ui::Create<TF_ParametrosVendaDetalheHistoricoDadosAdicionais>(this);
    F_ParametrosVendaDetalheFornecedorUF = ui::Create<TF_ParametrosVendaDetalheFornecedorUF>(this);
    // Filled before the pages' aoCriar hooks, which can thus rely on the list and the secondary
    // forms being in place.
    ListasDaGravacao = {Q_NFE_Contingencia, Q_ExcecaoPorAgenteVendas};
    for (const PaginaDoEditor& pagina : PaginasDoEditor())
        if (pagina.aoCriar) pagina.aoCriar(*this);
}

void TF_ParametrosVendaDetalhe::FormDestroy(ui::Component*)
{
    // FreeAndNil also clears each global, so no pointer to a freed form remains after the editor
    // is gone.
    ui::FreeAndNil(F_ParametrosVendaDetalheFornecedorUF);
    ui::FreeAndNil(F_ParametrosVendaDetalheHistoricoDadosAdicionais);
    ui::FreeAndNil(F_ParametrosVendaDetalheCertificadoInspecao);
    ui::FreeAndNil(F_ParametrosVendaDetalheAgente);
    if (F_ParametrosVendaDetalhe == this) F_ParametrosVendaDetalhe = nullptr;
}

// ---- Agent-type permissions and certificate remarks

namespace {

// The eight agent types, each with the description column that the list shows for it.
constexpr std::pair<const char*, const char*> kTiposDeAgente[] = {
    {"gerente", "descricao_gerente"},   {"supervisor", "descricao_supervisor"},
    {"vendedor", "descricao_vendedor"}, {"representante", "descricao_representante"},
    {"revenda", "descricao_revenda"},   {"suplente", "descricao_suplente"},
    {"promotor", "descricao_promotor"}, {"demonstrador", "descricao_demonstrador"},
};

}  // namespace

// Gives a new permission row its key from the sequence, links it to the company and sets all eight
// agent types to 0, so that every type starts as not permitted.
void TF_ParametrosVendaDetalhe::Q_Permissao_AgenteAfterInsert(db::DataSet& DataSet)
{
    DataSet.FieldByName("id_permissao_tipo_agente")
        .SetAsFloat(frame_parametros::ProximoSequencial("vorda_ven.sq_permissao_tipo_agente"));
    DataSet.FieldByName("id_parametro").SetAsFloat(MainTable->FieldByName("codigo_empresa").AsFloat());
    for (const auto& [tipo, descricao] : kTiposDeAgente) DataSet.FieldByName(tipo).SetAsInteger(0);
}

// The list shows the same words as its statement until it is read again.
void TF_ParametrosVendaDetalhe::Q_Permissao_AgenteBeforePost(db::DataSet& DataSet)
{
    // Any non-zero flag shows as "Sim": 1 in vendedor puts "Sim" in descricao_vendedor, 0 puts
    // "Não".
    for (const auto& [tipo, descricao] : kTiposDeAgente)
        DataSet.FieldByName(descricao).SetAsString(DataSet.FieldByName(tipo).AsFloat() != 0 ? "Sim" : "Não");
}

void TF_ParametrosVendaDetalhe::Q_Certificado_InspecaoAfterInsert(db::DataSet& DataSet)
{
    // The key is drawn from the sequence at insertion, so a row that is later cancelled leaves a
    // gap in the numbers.
    DataSet.FieldByName("ID_PARAMETROS_OBS_CERTIFICADO")
        .SetAsFloat(frame_parametros::ProximoSequencial("VORDA_VEN.SQ_PARAMETROS_OBS_CERTIFICADO"));
    DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
}

void TF_ParametrosVendaDetalhe::FormClose(ui::Component* Sender, ui::CloseAction& Action)
{
    TCF_DetailGridXE::FormClose(Sender, Action);
    // The inherited handler may refuse the close by setting None; the form then stays open and its
    // queries must remain open too.
    if (Action == ui::CloseAction::None) return;
    // Post is done before Close, because closing would drop a row still in edit.
    if (Editando(*Q_AnaliseCredito)) Q_AnaliseCredito->Post();
    Q_AnaliseCredito->Close();
    db::Query& observacao = *Lista().Q_ObservacaoBloqueioDevolucao;
    if (observacao.State() == db::DataSetState::Edit) observacao.Post();
    observacao.Close();
}

// A client label printed per box needs its layout: until it is given the editor cannot close.
void TF_ParametrosVendaDetalhe::FormCloseQuery(ui::Component*, bool& CanClose)
{
    if (!MainTable || !MainTable->Active()) return;
    const db::Variant impressao = MainTable->FieldByName("IMPRIME_ETQ_CLIENTE_EXPEDICAO").Value();
    // Closing goes on if the switch is "N" or a layout is filled in. With "S" and no layout, for
    // example, the code below refuses.
    if (impressao.AsString() == "N" || !MainTable->FieldByName("LAYOUT_ETQ_CLIENTE_EXPEDICAO").IsNull()) return;
    // Set before the message and the abort, since Abort leaves the routine by an exception.
    CanClose = false;
    MostraEtiquetaDoClienteSemLayout();
    app::Abort();
}

const std::vector<AoEntrarNaAba>& TF_ParametrosVendaDetalhe::AoEntrarNaPagina()
{
    static const std::vector<AoEntrarNaAba> acoes = DasPaginas(&PaginaDoEditor::aoEntrar);
    return acoes;
}

// The billing look-up lists are open only while their page is.
void TF_ParametrosVendaDetalhe::PageControl1Change(ui::Component*)
{
    Qr_TipoCarga->Close();
    Qr_ProdutoPredominante->Close();
    ui::TabSheet* pagina = PageControl1->ActivePage();
    // Tabs are matched by component name, not by caption or position. Several actions may name the
    // same tab and all of them run, in page order; with no active page none does.
    for (const AoEntrarNaAba& acao : AoEntrarNaPagina())
        if (pagina && pagina->Name() == acao.aba) acao.executa(*this);
}

void TF_ParametrosVendaDetalhe::B_NovoClick(ui::Component* Sender)
{
    // The inherited handler goes first, so that the pages' hooks and the lines below work on the
    // new row.
    TCF_DetailGridXE::B_NovoClick(Sender);
    for (const PaginaDoEditor& pagina : PaginasDoEditor())
        if (pagina.aoNovo) pagina.aoNovo(*this);
    // Runs after the hooks because it reads the row's switches, which a hook may have set.
    HabilitaDesabilitaSubNiveisExpedicao();
    // The show step that presets this column is not part of this handler, so a row started with
    // the button gets its value here.
    MainTable->FieldByName("RECOLHIMENTO_FUNDEINFRA").SetAsString("A");
}

// The chosen company reaches the row; a preset company that is not in the list (none, or one the
// user may not see) chooses nothing, so the list's first company is never taken by mistake.
void TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp(ui::Component*)
{
    if (!MainTable || !Editando(*MainTable) || !Q_Empresa->Active()) return;
    const db::Variant escolhida = DBLookupComboBox1->KeyValue();
    // Locate also moves Q_Empresa to the chosen company, and the next line copies the code from
    // that record.
    if (escolhida.IsNull() || !Q_Empresa->Locate("codigo_empresa", escolhida)) return;
    MainTable->FieldByName("codigo_empresa").SetValue(Q_Empresa->FieldByName("codigo_empresa").Value());
}

}  // namespace vorda::parametros_venda
