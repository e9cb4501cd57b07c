// The "ICMS" page: the payable title of the state tax guide and, where the installation uses it,
// the ICMS-ST advance's payable and receivable titles.
#include <string>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheFornecedorUF.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/EdicaoLinhas.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Publisher.h"
#include "platform/ui/StdControls.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// The hooks receive the general editor type, while the queries and the chart setting belong to
// this editor. The cast is checked and throws for any other editor.
T& Editor(EditorDePesquisa& e)
{
    return dynamic_cast<T&>(e);
}

// Only the value 1 turns on the account-based rules of this page, which are the narrowed cost
// objects and the account checks.
bool Unificado(EditorDePesquisa& e)
{
    return Editor(e).plano_contas_unificado == 1;
}

// The guide's supplier: an active supplier of an active entity.
bool FornecedorDaGuia(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    const db::Variant codigo = linha.FieldByName(m.coluna).Value();
    // An empty code leaves before the row is put into edit, so moving through the field does not
    // mark the row as changed.
    if (codigo.IsNull()) return true;
    linha.Edit();
    // The look-up's condition asks for SITUACAO = 'A', so an inactive supplier comes back as null
    // just like an unknown one.
    const db::Variant nome =
        frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, m.busca.condicao, codigo);
    if (nome.IsNull()) {
        linha.FieldByName(m.colunaDescricao).Clear();
        linha.FieldByName(m.coluna).Clear();
        ui::MessageDlg("Fornecedor inexistente ou inativo!", ui::mtError, ui::mbOK);
        // The exit passes although the code was refused, because code and name have both been
        // removed and nothing wrong is left in the field.
        return true;
    }
    linha.FieldByName(m.colunaDescricao).SetValue(nome);
    // This second look-up needs no condition, as the first has already shown that the supplier is
    // active. It only fetches the entity, whose state is kept apart from the supplier's.
    const db::Variant entidade = frame_parametros::Busca(m.busca.tabela, "ID_ENTIDADE", m.busca.chave, "", codigo);
    // A supplier without an entity is asked about as entity 0.
    if (frame_parametros::EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsFloat()) != 0) return true;
    ui::MessageDlg(
        "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        ui::mtError, ui::mbOK);
    // Unlike the unknown supplier, this one keeps its code and name in the row, so the exit is
    // refused instead.
    return false;
}

// The guide's cost objects: with a unified chart, only those of the commitment's account.
std::string ObjetosDaGuia(EditorDePesquisa& e)
{
    // The base statement ends in an open WHERE clause, so it works alone and also takes the
    // account condition after it.
    std::string comando =
        "select /*PRG#4512*/ o.codigo_objeto_custo \"Código\", o.descricao \"Objeto de Custo\" from "
        "VORDA_ger.objeto_custo o where o.ativo = 1 ";
    T& editor = Editor(e);
    db::Query& conta = *editor.Q_ContaContabil;
    // The order of the tests matters: the query must be open and hold a row before its field is
    // read. A possui_objeto_custo of 0 or 1 gives the full list of active objects; from 2 upwards
    // the list is narrowed.
    if (!Unificado(e) || !conta.Active() || conta.IsEmpty() || conta.FieldByName("possui_objeto_custo").AsFloat() <= 1)
        return comando;
    // The added condition ties three things together: the object must be linked to the account,
    // the account must be the one in the query, and the commitment in the row must point to that
    // same account. With account 40 and commitment 7, an object linked only to account 41 is left
    // out.
    return comando +
           "   AND exists (select 1 from vorda_fis.conta_contabil_objeto_custo co, vorda_ger.empenho E "
           "                where co.codigo_objeto_custo = O.codigo_objeto_custo  AND co.codigo_conta_contabil = "
           "e.id_conta_contabil                  and co.codigo_conta_contabil = " +
           Inteiro(conta.FieldByName("codigo_conta_contabil").AsFloat()) +
           " and E.Codigo_Empenho = " + Inteiro(editor.Chave("EMPENHO_ICMS")) + ") ";
}

// The ST accounts: active leaves that finance sees, of the row's company or its head company.
std::string ContasDoSt(EditorDePesquisa& e)
{
    // The company comes from the row being edited, not from the session, and is spliced in twice:
    // once for the company's own accounts and once as the branch whose head company is looked up
    // in filial.
    const std::string empresa = Inteiro(Editor(e).Chave("CODIGO_EMPRESA"));
    return "SELECT /*PRG# 5998*/ cc.Descricao \"Descrição\", cc.conta \"Conta\"                FROM "
           "vorda_fis.conta_contabil cc                                WHERE cc.ativa = 1                             "
           "                    AND cc.visivel_financeiro = 1                 AND ((cc.codigo_empresa =  " +
           empresa +
           ") OR                                   (       codigo_empresa IN (SELECT e.codigo_empresa  "
           "                                                 FROM vorda_fis.filial e  "
           "                                                WHERE e.codigo_empresa_filial =  " +
           empresa +
           " )))                 AND vorda_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0 ";
}

// Needs Q_ContaContabilAnt to hold the account now in the row, which the search's preparing hook
// sees to. Both statements list the description first and the code second, because the member
// reads its result from column 2; a change of order in one branch would return a description as
// the code.
std::string ObjetosDoSt(EditorDePesquisa& e)
{
    db::Query& conta = *Editor(e).Q_ContaContabilAnt;
    // The same tests as for the guide, in the same order, but on the ST account's own query. No
    // commitment is involved, so the link to the account is enough.
    if (Unificado(e) && conta.Active() && !conta.IsEmpty() && conta.FieldByName("possui_objeto_custo").AsFloat() > 1)
        return "SELECT /*PRG# 5998*/ T.Descricao \"Descrição\", T.Codigo_Objeto_Custo \"Código\"                     "
               "FROM VORDA_GER.OBJETO_CUSTO T                       WHERE T.ATIVO = 1                                  "
               "    AND exists (select 1 from vorda_fis.conta_contabil_objeto_custo co                where "
               "co.codigo_objeto_custo = t.codigo_objeto_custo                  and co.codigo_conta_contabil = " +
               Inteiro(conta.FieldByName("codigo_conta_contabil").AsFloat()) + " ) ORDER BY \"Código\" ";
    return "SELECT /*PRG# 5998*/ Descricao \"Descrição\", Codigo_Objeto_Custo \"Código\"   FROM VORDA_GER.OBJETO_CUSTO "
           "                              WHERE Ativo = 1                                           ";
}

// The ST account must be active and seen by finance; with a unified chart its key and cost
// object follow it.
bool ContaDoSt(EditorDePesquisa& e, const CampoPesquisa& m)
{
    T& editor = Editor(e);
    db::DataSet& linha = *e.MainTable;
    auto& edicao = editor.Controle<ui::DBEdit>(m.edicao);
    const std::string texto(text::Trim(edicao.Text()));
    if (texto.empty()) {
        // The cost object and both names depend on the account, so they go when it is emptied.
        // Otherwise the row would keep an object chosen for an account it no longer has.
        linha.Edit();
        for (const char* coluna : {"OBJETO_CUSTO_ICMSST_ANT", "NOME_OBJETO_CST_ANT", "NOME_CONTA_ICMS_ANT"})
            linha.FieldByName(coluna).Clear();
        return true;
    }
    // Under a unified chart the account's dependent data is brought into line first, using the
    // value in the row.
    if (Unificado(e)) editor.verifica_conta_contabil_st_antecipado(editor.Chave("CONTA"));
    const db::Variant nome = frame_parametros::Busca("VORDA_FIS.CONTA_CONTABIL", "Descricao", "CONTA", "",
                                                     db::Variant::String(linha.FieldByName("CONTA").AsString()));
    linha.Edit();
    // An account that is not found leaves an empty name. The refusal does not come from here but
    // from the status query below.
    linha.FieldByName("NOME_CONTA_ICMS_ANT").SetAsString(nome.IsNull() ? std::string() : nome.AsString());
    db::Query situacao(editor.MainTable->GetDatabase());
    situacao.SQL.Add(
        "Select /*PRG# 5998*/ ativa, visivel_financeiro from vorda_fis.conta_contabil  Where conta = :conta ");
    situacao.ParamByName("conta").SetAsString(texto);
    situacao.Open();
    // A missing account, a null flag and a flag of 0 all count as zero, so an unknown account is
    // refused with the same message as a deactivated one.
    const auto zero = [&situacao](const char* coluna) {
        return situacao.IsEmpty() || situacao.FieldByName(coluna).IsNull() ||
               situacao.FieldByName(coluna).AsFloat() == 0;
    };
    // The first failing test decides, so an account that is both inactive and hidden from finance
    // is reported only as deactivated.
    const char* recusa = zero("ativa")                ? "Conta Desativada!!"
                         : zero("visivel_financeiro") ? "Conta não permitida para Financeiro!!"
                                                      : nullptr;
    if (!recusa) return true;
    ui::MessageDlg(recusa, ui::mtWarning, ui::mbOK);
    if (edicao.CanFocus()) edicao.SetFocus();
    // The refused account stays in the row for the user to correct, with the focus back on it when
    // the edit can take it.
    return false;
}

// Runs after the commitment's exit and again before the cost object search, so that
// Q_ContaContabil matches the commitment in the row when ObjetosDaGuia reads it. The member
// argument is not used, which is why the search hook can pass an empty one.
void AposEmpenho(EditorDePesquisa& e, const CampoPesquisa&)
{
    if (Unificado(e)) Editor(e).verifica_conta_contabil(Editor(e).Chave("EMPENHO_ICMS"));
}

// The label and its edit go together; hiding one alone would leave a caption without a field or a
// field without a caption.
void MostraDiasDoReceber(T& e, bool mostra)
{
    e.Controle<ui::Label>("Label106").SetVisible(mostra);
    e.Controle<ui::DBEdit>("DBEdit98").SetVisible(mostra);
}

// Lets the click handlers hold back from writing to the row while the form is not on screen.
bool Mostrando(T& e)
{
    return e.Showing();
}

}  // namespace

std::vector<CampoPesquisa> CamposPesquisaIcms()
{
    // The search asks for an active supplier but not for an active entity, so one picked from the
    // list can still be refused by FornecedorDaGuia.
    const CampoPesquisa fornecedor{
        .edicao = "DBEdit12",
        .coluna = "FORNECEDOR_ICMS",
        .botao = "SpeedButton3",
        .pesquisa =
            "select /*PRG#4512*/ F.codigo_fornecedor \"Código\", F.razao_social \"Razão Social\" from "
            "VORDA_mat.fornecedor F, vorda_ven.v_entidade e where situacao = 'A' and F.id_entidade = e.id_entidade ",
        .colunaBusca = 2,
        .operador = 1,
        .saida = SaidaPesquisa::Propria,
        .busca = {"VORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "SITUACAO = 'A' "},
        .colunaDescricao = "RAZAO_SOCIAL_FORNECEDOR_ICMS",
        .propria = FornecedorDaGuia,
    };
    const CampoPesquisa empenho{
        .edicao = "DBEdit14",
        .coluna = "EMPENHO_ICMS",
        .botao = "SpeedButton4",
        .pesquisa =
            "select /*PRG#4512*/ codigo_empenho \"Código\", descricao \"Descrição\" from "
            "VORDA_ger.empenho where ativo = 1 and tipo_empenho_financeiro = 1 ",
        .colunaBusca = 2,
        .operador = 2,
        .busca = buscas::kEmpenho,
        .colunaDescricao = "DESCRICAO_EMPENHO_ICMS",
        .nuloMantemDescricao = true,
        .depois = AposEmpenho,
    };
    // The statement depends on the commitment's account and is built when the search runs. The
    // preparing hook has to come before it, or the list could be narrowed by the account of an
    // earlier commitment.
    const CampoPesquisa objeto{
        .edicao = "DBEdit15",
        .coluna = "OBJETO_CUSTO_ICMS",
        .botao = "SpeedButton6",
        .colunaBusca = 2,
        .operador = 2,
        .f3Guardado = true,
        .busca = buscas::kObjetoCusto,
        .colunaDescricao = "DESCRICAO_OBJETO_ICMS",
        .nuloMantemDescricao = true,
        .comando = ObjetosDaGuia,
        .antesDaPesquisa = [](EditorDePesquisa& e) { AposEmpenho(e, {}); },
    };
    const CampoPesquisa especie{
        .edicao = "DBEdit17",
        .coluna = "CODIGO_ESPECIE",
        .botao = "SpeedButton7",
        .pesquisa =
            "SELECT /*PRG#4512*/ codigo_especie \"Espécie Titulo\", descricao \"Descrição\" FROM "
            "vorda_fin.especie_titulo ",
        .colunaBusca = 1,
        .operador = 2,
        .busca = buscas::kEspecieDoTitulo,
        .colunaDescricao = "DESCRICAO_ESPECIE_ICMS",
        .nuloMantemDescricao = true,
    };
    // The description is listed first and the account second, hence result column 2. The look-up
    // is left empty because ContaDoSt reads the name and the status itself.
    const CampoPesquisa conta{
        .edicao = "DBEdit85",
        .coluna = "CONTA",
        .botao = "b_empenho_ant",
        .colunaResultado = 2,
        .colunaBusca = 2,
        .operador = 1,
        .focaEdicao = false,
        .saida = SaidaPesquisa::Propria,
        .busca = {},
        .colunaDescricao = "NOME_CONTA_ICMS_ANT",
        .propria = ContaDoSt,
        .comando = ContasDoSt,
    };
    const CampoPesquisa especieSt{
        .edicao = "DBEdit87",
        .coluna = "CODIGO_ESPECIE_ANT",
        .botao = "b_especie_ant",
        .pesquisa =
            "SELECT /*PRG#4512*/ codigo_especie \"Espécie Titulo\", descricao \"Descrição\" "
            "FROM vorda_fin.especie_titulo ",
        .colunaBusca = 1,
        .operador = 2,
        .busca = buscas::kEspecieDoTitulo,
        .colunaDescricao = "descricao_especie_ant",
        .nuloMantemDescricao = true,
    };
    const CampoPesquisa objetoSt{
        .edicao = "DBEdit86",
        .coluna = "OBJETO_CUSTO_ICMSST_ANT",
        .botao = "b_objeto_custo",
        .colunaResultado = 2,
        .colunaBusca = 2,
        .operador = 1,
        .f3Guardado = true,
        .busca = buscas::kObjetoCusto,
        .colunaDescricao = "nome_objeto_cst_ant",
        .nuloMantemDescricao = true,
        .comando = ObjetosDoSt,
        .antesDaPesquisa =
            [](EditorDePesquisa& e) {
                // Refreshes the account's query before ObjetosDoSt reads it; without a unified
                // chart that query is not consulted, so there is nothing to refresh.
                if (Unificado(e)) Editor(e).verifica_conta_contabil_st_antecipado(Editor(e).Chave("CONTA"));
            },
    };
    // The search offers only companies in empresas_permitidas. The look-up has no such condition,
    // so a company stored earlier still shows its name to a user who could not pick it.
    const CampoPesquisa empresa{
        .edicao = "DBEdit88",
        .coluna = "EMPRESA_LOCAL_ICMSST_ANT",
        .botao = "b_empresaLocal",
        .pesquisa =
            " select /*PRG #4434*/ codigo_empresa \"Código Empresa\", razao_social \"Razão "
            "Social\" from vorda_fis.empresa where codigo_empresa in (select * from "
            "vorda.empresas_permitidas)",
        .colunaBusca = 1,
        .operador = 2,
        .busca = {"Vorda_fis.empresa", "RAZAO_SOCIAL", "CODIGO_EMPRESA", ""},
        .colunaDescricao = "empresa_icms_ant",
    };
    return {fornecedor, empenho, objeto, especie, conta, especieSt, objetoSt, empresa};
}

void PublicaIcms(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("b_configurarUFClick",
                                     [](T& e, ui::Component*) { e.F_ParametrosVendaDetalheFornecedorUF->ShowModal(); });
    p.DataHandler<T, ui::Component*>("DBCheckBox68Click", [](T& e, ui::Component*) {
        if (e.Controle<ui::DBCheckBox>("DBCheckBox68").Checked()) {
            MostraDiasDoReceber(e, true);
            return;
        }
        // Ticking has already returned above, so this holds back only the unticking. While the
        // form is not showing, the row is not changed, and the fields get their visibility from
        // MostraReceberSeparado.
        if (!Mostrando(e)) return;
        e.MainTable->Edit();
        // The due day is cleared together with hiding its edit, so no value the user can no longer
        // see stays in the row. Edit has to come first for the column to accept the change.
        e.MainTable->FieldByName("DIA_VENCIMENTO_TITULO").Clear();
        MostraDiasDoReceber(e, false);
    });
    p.DataHandler<T, ui::Component*>("DBcheckIncluiICMSAntecipadoClick", [](T& e, ui::Component*) {
        auto& inclui = e.Controle<ui::DBCheckBox>("DBcheckIncluiICMSAntecipado");
        // The separate receivable can be chosen only while the advance is both available and
        // ticked. This is set before the return below, so it holds even when the form is not
        // showing.
        e.Controle<ui::DBCheckBox>("DBCheckBox68").SetEnabled(inclui.Enabled() && inclui.Checked());
        if (!Mostrando(e) || inclui.Checked()) return;
        e.MainTable->Edit();
        // Without the advance there is nothing to bill separately, so the row's flag goes back to
        // 0 instead of keeping an earlier choice.
        e.MainTable->FieldByName("GERAR_TITULO_RECEBER_SEPARADO").SetAsInteger(0);
    });
}

// Under a unified chart of accounts the ICMS commitment is an account, and its label says so.
void RotuloDoPlanoDeContas(TF_ParametrosVendaDetalhe& e)
{
    e.Controle<ui::Label>("Label18").SetCaption(e.plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho");
}

// The ST group exists only where the installation advances ICMS-ST.
void MostraIcmsStAntecipado(TF_ParametrosVendaDetalhe& e)
{
    // A setting that is absent counts as not used: the group shows only for a value of exactly 1.
    const db::Variant usa = frame_parametros::ConfigValor("utiliza_icms_st_antecipado");
    e.Controle<ui::Control>("GroupBox20").SetVisible(!usa.IsNull() && usa.AsFloat() == 1);
}

void MostraReceberSeparado(TF_ParametrosVendaDetalhe& e)
{
    // Brings the controls to the state the click handlers would give them, but without touching
    // the row: an unticked box hides the due day here and does not clear it.
    MostraDiasDoReceber(e, e.Controle<ui::DBCheckBox>("DBCheckBox68").Checked());
    auto& inclui = e.Controle<ui::DBCheckBox>("DBcheckIncluiICMSAntecipado");
    e.Controle<ui::DBCheckBox>("DBCheckBox68").SetEnabled(inclui.Enabled() && inclui.Checked());
}

PaginaDoEditor PaginaIcms()
{
    // The three steps only set a caption, visibility and enabling, so none of them puts the row
    // into edit.
    return {
        .nome = "ICMS",
        .pesquisas = CamposPesquisaIcms(),
        .publica = PublicaIcms,
        .passos = {{18, 1, RotuloDoPlanoDeContas}, {19, 1, MostraIcmsStAntecipado}, {26, 1, MostraReceberSeparado}}};
}

}  // namespace vorda::parametros_venda
