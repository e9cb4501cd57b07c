// The "Frete" page: how the company books the freight documents it receives and issues, its
// electronic transport documents, the operation natures of freight and the closing of sales
// freight. Its code fields are one table of the look-up family.
#include <string>

#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheAbas.h"
#include "platform/ui/DBControls.h"
#include "frame_parametros/RotinasHostXE.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Publisher.h"
#include "platform/ui/StdControls.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// A code field of the page. Its exit: D0 the description only, a Null code leaving it as it is;
// D the description always (Null for a Null code); A as D0, then the entity must be active; EL the
// local company, whose Null code reads "the title's own"; X: a credit expense whose key goes
// into the column after the colon.
struct CodigoDoFrete {
    // Name of the component, by which the field's edit is found at run time; a name that is not on
    // the form still compiles.
    const char* edicao;
    // Column of the company row that holds the code. The EL branch of Membro reads it by name from
    // MainTable.
    const char* coluna;
    // Name of the button that goes with the edit, copied unchanged into the member.
    const char* botao;
    // Full SELECT of the look-up list. In every row of the table below the code is the first
    // column and the descriptive text the second; DBEdit89 adds a third.
    const char* pesquisa;
    // Handed on as it stands; the rows below use 1 or 2.
    int operador;
    // Selects the branch of Membro that sets up the exit. A spelling Membro does not know raises
    // no error: the field is then treated like D.
    const char* saida;
    // Where the description is read: table, description column, key column and a fourth part that
    // is empty in all rows here. The EL exit passes the first three to Busca itself.
    BuscaDescricao busca;
    // Column of the same company row that shows the description, so a look-up writes to the row as
    // well as reading it.
    const char* descricao;
    // Filled for the A rows and for DBEdit-less edtDespesaTaxaEntrega; the other rows leave it
    // empty.
    const char* mensagem;
};

// One row per code field, so adding a field to the page means adding a row here, with its edit,
// button and columns named as they are on the form and in the company row. The rows differ in data
// only; what varies in behaviour is chosen by saida.
const std::vector<CodigoDoFrete>& CodigosDoFrete()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // The row order is the order in which CamposPesquisaFrete hands the fields on.
    static const std::vector<CodigoDoFrete> codigos = {
    {"DBEdit31", "EMPENHO_FRETE", "SpeedButton17", "SELECT codigo_empenho \"Código\", descricao \"Descrição\" FROM VORDA_ger.empenho WHERE ativo = 1 and tipo_empenho_financeiro = 1", 2, "D0", {"VORDA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", ""}, "DESC_EMPENHO_FRETE", ""},
    {"DBEdit35", "CODIGO_EMPRESA_LOCAL", "SpeedButton20", "SELECT codigo_empresa \"Código\", Razao_social \"Razão Social\" FROM vorda_fis.empresa", 2, "EL", {"VORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", ""}, "EMPRESA_LOCAL", ""},
    {"DBEdit29", "CATEGORIA_FRETE_VENDA", "SpeedButton15", "SELECT c.sequencial_categoria_entrada \"Código\", c.descricao \"Categoria\" FROM vorda_mat.categoria_nota_entrada c WHERE c.ativa = 1", 2, "D0", {"VORDA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", ""}, "DESC_CATEGORIA_FRETE_VENDA", ""},
    {"DBEdit30", "CATEGORIA_FRETE_TRANSFERENCIA", "SpeedButton16", "SELECT c.sequencial_categoria_entrada \"Código\", c.descricao \"Categoria\" FROM vorda_mat.categoria_nota_entrada c WHERE c.ativa = 1", 2, "D0", {"VORDA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", ""}, "DESC_CATEGORIA_FRETE_TRANSF", ""},
    {"DBEdit32", "FORNECEDOR_FRETE", "SpeedButton18", "SELECT F.codigo_fornecedor \"Código\", F.Razao_social \"Fornecedor\" FROM VORDA_mat.fornecedor F, vorda_ven.v_entidade e WHERE e.id_entidade = F.id_entidade", 2, "A", {"VORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", ""}, "DESC_FORNECEDOR_FRETE", "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"DBEdit33", "FORNECEDOR_TITULO_FRETE", "SpeedButton19", "SELECT F.codigo_fornecedor \"Código\", F.Razao_social \"Fornecedor\" FROM VORDA_mat.fornecedor F, vorda_ven.v_entidade e WHERE e.id_entidade = F.id_entidade", 2, "A", {"VORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", ""}, "DESC_FORNECEDOR_TITULO_FRETE", "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"DBEdit53", "FORNECEDOR_IMPORT_FRETE", "SpeedButton26", "SELECT F.codigo_fornecedor \"Código\", F.Razao_social \"Fornecedor\" FROM VORDA_mat.fornecedor F, vorda_ven.v_entidade e WHERE e.id_entidade = F.id_entidade", 2, "A", {"VORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", ""}, "DESC_FORNECEDOR_IMPORT_FRETE", "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"DBEdit71", "CODIGO_EMPRESA_LOCAL_RECEBER", "SpeedButton36", "SELECT codigo_empresa \"Código\", Razao_social \"Razão Social\" FROM vorda_fis.empresa", 2, "EL", {"VORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", ""}, "EMPRESA_LOCAL_RECEBER", ""},
    {"DBEdit59", "CODIGO_INDICE_TITULO_FRETE", "SpeedButton29", "SELECT codigo_indice \"Código\", descricao \"Descrição\" FROM VORDA_FIN.INDICE", 1, "D0", {"VORDA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", ""}, "DESC_INDICE_TITULO_FRETE", ""},
    {"DBEdit60", "EMPENHO_RECEBER_DE_FRETE", "SpeedButton30", "SELECT codigo_empenho \"Código\", descricao \"Descrição\" FROM VORDA_ger.empenho WHERE ativo = 1 and tipo_empenho_financeiro = 1", 1, "D0", {"VORDA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", ""}, "DESC_EMPENHO_REC_DE_FRETE", ""},
    {"DBEdit61", "EMPENHO_RECEBER_FE_FRETE", "SpeedButton31", "SELECT codigo_empenho \"Código\", descricao \"Descrição\" FROM VORDA_ger.empenho WHERE ativo = 1 and tipo_empenho_financeiro = 1", 1, "D0", {"VORDA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", ""}, "DESC_EMPENHO_REC_FE_FRETE", ""},
    {"DBEdit62", "OBJETO_CUSTO_RECEBER_FRETE", "SpeedButton32", "SELECT codigo_objeto_custo \"Código\", descricao \"Descrição\" FROM VORDA_ger.objeto_custo WHERE ativo = 1", 1, "D0", {"VORDA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", ""}, "DESC_OBJETO_CUSTO_REC_FRETE", ""},
    {"DBEdit63", "ESPECIE_COBRANCA_FRETE", "SpeedButton33", "SELECT id_especie_cobranca \"Código\", descricao \"Descrição\" FROM VORDA_FIN.ESPECIE_COBRANCA", 1, "D0", {"VORDA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", ""}, "DESC_ESPECIE_COBRANCA_FRETE", ""},
    {"DBEdit64", "CODIGO_AGENTE_RECEBER_FRETE", "SpeedButton34", "SELECT R.codigo_representante \"Código\", R.razao_social \"Descrição\" FROM VORDA_FIN.REPRESENTANTE R, vorda_ven.v_entidade e WHERE e.id_entidade = R.id_entidade", 1, "A", {"VORDA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", ""}, "NOME_AGENTE_RECEBER_FRETE", "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"DBEdit89", "SEQUENCIAL_ESPECIE_TIT_FRETE", "SpeedButton38", "SELECT sequencial_especie_titulo \"Código\", descricao \"Descrição\", codigo_especie \"Espécie\" FROM VORDA_FIN.ESPECIE_TITULO", 1, "D0", {"VORDA_FIN.ESPECIE_TITULO", "DESCRICAO", "SEQUENCIAL_ESPECIE_TITULO", ""}, "DESC_ESPECIE_COB_TIT_FRETE", ""},
    {"DBEdit58", "CATEGORIA_FRETE_SAIDA", "SpeedButton28", "SELECT c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\" FROM vorda_ven.categoria_pedido c WHERE c.ativa = 1", 2, "D0", {"VORDA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", ""}, "DESC_CATEGORIA_FRETE_SAIDA", ""},
    {"DBEdit21", "CFOP_FRETE_DE", "SpeedButton12", "select codigo_natureza_operacao \"Código\", nome \"Natureza Operação\"   from vorda_mat.natureza_operacao  ORDER BY nome", 1, "D0", {"VORDA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao", ""}, "DESC_NATUREZA_DE", ""},
    {"DBEdit22", "CFOP_FRETE_FE", "SpeedButton10", "select codigo_natureza_operacao \"Código\", nome \"Natureza Operação\"   from vorda_mat.natureza_operacao  ORDER BY nome", 1, "D0", {"VORDA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao", ""}, "DESC_NATUREZA_FE", ""},
    {"DBEdit24", "CFOP_NOTA_FRETE_DE", "SpeedButton13", "select codigo_natureza_operacao \"Código\", nome \"Natureza Operação\"   from vorda_mat.natureza_operacao  ORDER BY nome", 1, "D0", {"VORDA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao", ""}, "DESC_NATUREZA_DE_N", ""},
    {"DBEdit25", "CFOP_NOTA_FRETE_FE", "SpeedButton14", "select codigo_natureza_operacao \"Código\", nome \"Natureza Operação\"   from vorda_mat.natureza_operacao  ORDER BY nome", 1, "D0", {"VORDA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao", ""}, "DESC_NATUREZA_FE_N", ""},
    {"DBEdit36", "CODIGO_CATEGORIA_VIAGEM", "SpeedButton21", "SELECT codigo \"Código\", descricao \"Categoria\" FROM vorda_fro.categoria_viagem", 2, "D", {"VORDA_FRO.CATEGORIA_VIAGEM", "DESCRICAO", "CODIGO", ""}, "DESC_CATEGORIA_VIAGEM", ""},
    {"edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "btnDespesaDescarga", "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM vorda_fro.tipo_despesa    WHERE tipo_despesa = 'C'     ORDER BY codigo_despesa         ", 2, "X:SEQUENCIAL_TIPO_DESPESA_DESCAR", {"VORDA_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA", ""}, "DESCRICAO_DESPESA_DESCARGA", ""},
    {"edtDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA", "btnDespesaTaxaEntrega", "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM vorda_fro.tipo_despesa    WHERE tipo_despesa = 'C'     ORDER BY codigo_despesa         ", 2, "X:DESPESA_TAXA_ENTREGA", {"VORDA_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA", ""}, "DESCRICAO_DESPESA_TAXA_ENTREGA", "Tipo Despesa Taxa Entrega inválido ou não cadastrado."},
    };
    return codigos;
}

// Stored in the description column in place of a company name when an EL code is Null, so the user
// sees that the empty code has a meaning.
constexpr const char* kEmpresaDoTitulo = "A Empresa Local será a mesma do título";

// Turns a table row into the CampoPesquisa that the look-up family works with. The plain fields
// are copied first, then saida sets the exit. Example: DBEdit32 has "A", so it gets
// SaidaPesquisa::A, keeps its description on a Null code and names ID_ENTIDADE as its entity
// column. DBEdit36 has "D", which matches no branch and so leaves the defaults of CampoPesquisa in
// force.
CampoPesquisa Membro(const CodigoDoFrete& c)
{
    CampoPesquisa m;
    m.edicao = c.edicao;
    m.coluna = c.coluna;
    m.botao = c.botao;
    m.pesquisa = c.pesquisa;
    // The same for all fields of this page, which is why the table has no column for it.
    m.colunaBusca = 2;
    m.operador = c.operador;
    m.busca = c.busca;
    m.colunaDescricao = c.descricao;
    m.mensagem = c.mensagem;
    // Made a string because comparing the raw const char* with a literal would compare addresses,
    // not text.
    const std::string saida = c.saida;
    if (saida == "D0") {
        m.nuloMantemDescricao = true;
    } else if (saida == "A") {
        m.saida = SaidaPesquisa::A;
        m.nuloMantemDescricao = true;
        // All A rows look up a supplier or a representative, and the entity whose active state is
        // asked for is reached through this column.
        m.colunaEntidade = "ID_ENTIDADE";
    } else if (saida == "EL") {
        // EL and X both use exit Q, the one for which a function of the field's own is supplied in
        // propria.
        m.saida = SaidaPesquisa::Q;
        // Captures nothing: the editor and the field definition come in as arguments, so one
        // function serves both EL rows, DBEdit35 and DBEdit71.
        m.propria = [](EditorDePesquisa& e, const CampoPesquisa& membro) {
            db::DataSet& linha = *e.MainTable;
            // The description is about to be written, so the row must be in edit or insert state.
            // Edit is called only when it is in neither, which keeps a new row in its insert
            // state.
            if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
            const db::Field& codigo = linha.FieldByName(membro.coluna);
            // Both cases write the column, so a description left from an earlier code cannot stay
            // behind. With a Null code the fixed text goes in and no search is made; with a code,
            // Busca supplies the company's RAZAO_SOCIAL.
            linha.FieldByName(membro.colunaDescricao)
                .SetValue(codigo.IsNull() ? db::Variant::String(kEmpresaDoTitulo)
                                          : frame_parametros::Busca(membro.busca.tabela, membro.busca.descricao,
                                                                    membro.busca.chave, "", codigo.Value()));
            return true;
        };
    } else if (saida.rfind("X:", 0) == 0) {
        // Cuts off the two characters "X:"; "X:DESPESA_TAXA_ENTREGA" leaves
        // "DESPESA_TAXA_ENTREGA", the column that receives the expense's key.
        const std::string sequencia = saida.substr(2);
        m.saida = SaidaPesquisa::Q;
        // The column name is captured by value, because the function runs long after this local
        // string is gone. DespesaDeCredito gets it beside the field definition, which has no place
        // of its own for a second target column.
        m.propria = [sequencia](EditorDePesquisa& e, const CampoPesquisa& membro) {
            return DespesaDeCredito(e, membro, sequencia);
        };
    }
    return m;
}

// The CT-e settings exist only for a company that issues CT-e.
void Cte(T& e)
{
    // Reads the check box and not the row, so the group follows a click at once, before anything
    // is saved. Unticking only disables the group; this code clears none of its values.
    e.Controle<ui::Control>("GroupBox25").SetEnabled(e.Controle<ui::DBCheckBox>("DBCheckBox57").Checked());
}

}  // namespace

// Builds a fresh list at each call, in the table's order, so the caller owns its copy and may
// change it without touching the table.
std::vector<CampoPesquisa> CamposPesquisaFrete()
{
    std::vector<CampoPesquisa> membros;
    for (const CodigoDoFrete& c : CodigosDoFrete()) membros.push_back(Membro(c));
    return membros;
}

// Registers the page's two check box handlers under the names by which the form refers to them;
// renaming one here alone would break that link. They are free functions taking the editor as
// their first argument, so the editor class needs no method for them.
void PublicaFrete(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("DBCheckBox57Click", [](T& e, ui::Component*) {
        // A click that arrives while the editor has no company row is ignored; MostraFrete sets
        // the group's state when the form is shown.
        if (e.MainTable) Cte(e);
    });
    p.DataHandler<T, ui::Component*>("ckbCalcularTaxaEntregaSetorClick", [](T& e, ui::Component*) {
        // Passes on the switch's present state, so ticking and unticking take the same path.
        if (e.MainTable) e.HabilitaDespesaTaxaEntrega(e.Controle<ui::DBCheckBox>("ckbCalcularTaxaEntregaSetor").Checked());
    });
}

// Show steps 6 and 8: the CT-e group follows its switch; the CTRC pages open on their first sheet.
void MostraFrete(TF_ParametrosVendaDetalhe& e)
{
    // Called directly because showing the form is no click: without it the group would keep the
    // state given in the form until the user touched the switch.
    Cte(e);
    e.Controle<ui::PageControl>("PageControl2").SetActivePage(&e.Controle<ui::TabSheet>("tsEntradasCtrc"));
}

}  // namespace vorda::parametros_venda
