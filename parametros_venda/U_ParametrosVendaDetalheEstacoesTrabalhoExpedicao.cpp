/*
 * Keeps the list of workstations a company may use for shipping one kind of goods, boxed or
 * bone-in. The kind in v_caixaria must be set before the form is shown, because FormShow takes the
 * caption and the query's filters from it. The company comes from the parameter editor that owns
 * the dialog. Adding a workstation searches, appends and posts a row, with the after-insert
 * handler supplying its key and company, and then reopens the list.
 */
#include "parametros_venda/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"

#include <stdexcept>
#include <string>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/Formularios.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/EdicaoLinhas.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

// The dialog works only when owned by the parameter editor: no owner, an owner of another type or
// an editor without its MainTable all end in the exception, before a handler reads the company
// from it.
TF_ParametrosVendaDetalhe& EditorEstacoesTrabalhoExpedicao(const ui::Component& dialogo)
{
    auto* editor = dynamic_cast<TF_ParametrosVendaDetalhe*>(dialogo.Owner());
    if (!editor || !editor->MainTable)
        throw std::logic_error(dialogo.Name() + ": the workstations need the parameter editor");
    return *editor;
}

}  // namespace

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::Publish(ui::Publisher& p)
{
    using T = TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao;
    TCF_DetailGridXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.form"));
    p.Handler("FormShow", &T::FormShow);
    p.Handler("btnAdicionarProdutoClick", &T::btnAdicionarProdutoClick);
    p.Handler("btnExcluirProdutoClick", &T::btnExcluirProdutoClick);
    p.Handler("Q_ParametrosEstacaoAfterInsert", &T::Q_ParametrosEstacaoAfterInsert);
    p.Field("Q_ParametrosEstacao", &T::Q_ParametrosEstacao);
    p.Field("DS_ParametrosEstacao", &T::DS_ParametrosEstacao);
    p.Field("btnAdicionarProduto", &T::btnAdicionarProduto);
    p.Field("btnExcluirProduto", &T::btnExcluirProduto);
}

// The list shows the kind's rows only: a workstation allowed for both kinds has a row in each.
void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::FormShow(ui::Component* Sender)
{
    TCF_DetailGridXE::FormShow(Sender);
    SetCaption(Caixaria() ? "Estações de Trabalho Permitidas - Caixaria"
                          : "Estações de Trabalho Permitidas - Carne com Osso");
    // Closed before the parameters change, so that the following Open runs the query with the new
    // values.
    Q_ParametrosEstacao->Close();
    Q_ParametrosEstacao->ParamByName("codigo_empresa")
        .SetAsFloat(EditorEstacoesTrabalhoExpedicao(*this).Chave("CODIGO_EMPRESA"));
    // Each kind has a filter switch and a value to match. With v_caixaria 1 the four parameters
    // become 1, 1, 0, 0; with another value they become 0, 0, 1, 1, so exactly one filter is on.
    Q_ParametrosEstacao->ParamByName("filtra_caixaria").SetAsInteger(Caixaria() ? 1 : 0);
    Q_ParametrosEstacao->ParamByName("permite_caixaria").SetAsInteger(Caixaria() ? 1 : 0);
    Q_ParametrosEstacao->ParamByName("filtra_carne_osso").SetAsInteger(Caixaria() ? 0 : 1);
    Q_ParametrosEstacao->ParamByName("permite_carne_com_osso").SetAsInteger(Caixaria() ? 0 : 1);
    Q_ParametrosEstacao->Open();
}

// The company's workstations not yet allowed for this kind.
void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::btnAdicionarProdutoClick(ui::Component*)
{
    TF_ParametrosVendaDetalhe& editor = EditorEstacoesTrabalhoExpedicao(*this);
    if (editor.NO_Update) return;
    // The value returned is the third column, Id, which is what the new row stores. NOT EXISTS
    // looks only at the current kind's flag: a workstation with a bone-in row is still offered for
    // boxed goods, and choosing it adds a second row.
    const db::Variant escolhido = frame_parametros::F_PesquisaGlobalXE->Open(
        " SELECT p.estacao \"Nome Computador\", p.nome_alias \"Estação de Trabalho\", p.id_parametro_balanca \"Id\" "
        "  FROM vorda_pcp.parametro_balanca p  WHERE p.codigo_empresa = " +
            Inteiro(editor.Chave("CODIGO_EMPRESA")) +
            "    AND NOT EXISTS (SELECT 1 FROM vorda_ven.parametros_estacao_expedicao pe WHERE "
            "pe.id_parametro_balanca = p.id_parametro_balanca" +
            (Caixaria() ? " and pe.permite_caixaria = 1 )" : " and pe.permite_carne_com_osso = 1 )") +
            "  order by p.nome_alias",
        3, 2, 1, frame_parametros::pgWordSearch);
    if (escolhido.IsNull()) return;
    // Append fires Q_ParametrosEstacaoAfterInsert, so the key and the company are filled in before
    // the fields below.
    Q_ParametrosEstacao->Append();
    Q_ParametrosEstacao->FieldByName("ID_PARAMETRO_BALANCA").SetValue(escolhido);
    // Both flags start at 0 and then only the current kind's becomes 1, so neither stays null and
    // the row belongs to a single kind.
    Q_ParametrosEstacao->FieldByName("PERMITE_CAIXARIA").SetAsInteger(0);
    Q_ParametrosEstacao->FieldByName("PERMITE_CARNE_COM_OSSO").SetAsInteger(0);
    Q_ParametrosEstacao->FieldByName(Caixaria() ? "PERMITE_CAIXARIA" : "PERMITE_CARNE_COM_OSSO").SetAsInteger(1);
    Q_ParametrosEstacao->Post();
    // Reopening reads the list again with the parameters FormShow set, so it still shows the same
    // kind.
    Q_ParametrosEstacao->Close();
    Q_ParametrosEstacao->Open();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::btnExcluirProdutoClick(ui::Component*)
{
    // Active is tested before IsEmpty, so a closed query is never asked for its rows; a read-only
    // editor stops the deletion first.
    if (EditorEstacoesTrabalhoExpedicao(*this).NO_Update || !Q_ParametrosEstacao->Active() ||
        Q_ParametrosEstacao->IsEmpty())
        return;
    Q_ParametrosEstacao->Delete();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::Q_ParametrosEstacaoAfterInsert(db::DataSet& DataSet)
{
    // Runs for every inserted row, whoever inserts it, so the key from the sequence and the
    // company need not be set by the caller.
    DataSet.FieldByName("ID_PARAMETRO_ESTACAO_EXPEDICAO")
        .SetAsFloat(frame_parametros::ProximoSequencial("VORDA_VEN.SQ_PARAMETRO_ESTACAO_EXPEDICAO"));
    DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(EditorEstacoesTrabalhoExpedicao(*this).Chave("CODIGO_EMPRESA"));
}

}  // namespace vorda::parametros_venda
