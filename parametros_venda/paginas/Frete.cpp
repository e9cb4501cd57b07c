// The "Frete" page: how the company books the freight documents it receives and issues, its
// electronic transport documents, the operation natures of freight and the closing of sales
// freight. Its code fields are one table of the look-up family; the fields whose exits are their
// own (the CT-e issuer, the collection instruction, the closing's e-mail text, entry category and
// complement expense) carry their routine in their row.
#include <functional>
#include <memory>
#include <string>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Publisher.h"
#include "platform/ui/StdControls.h"

namespace vorda::parametros_venda {

// Used before they are defined below.
void HabilitaValidacaoFretePrevisto(TF_ParametrosVendaDetalhe& editor, bool Habilita);

namespace {

using T = TF_ParametrosVendaDetalhe;

// What a field's search button does besides searching.
// The page's code fields, one look-up member each. Beyond the family's exits: the local company
// (EmpresaLocal), whose Null code reads "the title's own"; an expense whose key by the same code
// follows it into the member's colunaChave (ChaveDaDespesa after the description, or
// DespesaDeCreditoNaChave, which also wants a credit expense); and the buttons that search only
// while enabled, F3 too, and put the focus back in their edit afterwards.
bool EmpresaLocal(EditorDePesquisa& e, const CampoPesquisa& m);
bool DespesaDeCreditoNaChave(EditorDePesquisa& e, const CampoPesquisa& m);
// Returns nothing because it fills the row's "depois" slot, which adds to the family's exit; the
// bool routines fill "propria" and stand in for that exit.
void ChaveDaDespesa(EditorDePesquisa& e, const CampoPesquisa& m);
// Builds the action that a row runs after its search. The table calls it while it is being built,
// so it has to be declared ahead of the table.
std::function<void(EditorDePesquisa&)> FocaDepoisDaPesquisa(std::string edicao);
// In these own exits true lets the user leave the field and false refuses the code. They are
// declared here because the table below names them before their bodies appear.
bool Emitente(EditorDePesquisa& e, const CampoPesquisa& m);
bool InstrucaoDeCobranca(EditorDePesquisa& e, const CampoPesquisa& m);
bool AutoTextoDoFrete(EditorDePesquisa& e, const CampoPesquisa& m);
bool CategoriaDeEntrada(EditorDePesquisa& e, const CampoPesquisa& m);
bool DespesaDeComplemento(EditorDePesquisa& e, const CampoPesquisa& m);

// Serves as join and filter at once. The issuer's look-up names two tables under the aliases E and
// TR, and without the first half each entity would be paired with every carrier. The aliases must
// match those in the issuer's row.
constexpr const char* kTransportadoraEmitente =
    "E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1";

// Shared by the commitment of the freight received and the two receivable ones, inside and outside
// the state. It offers active financial commitments only, while the exits look the description up
// through buscas::kEmpenho.
constexpr const char* kEmpenhosDoFrete =
    "SELECT codigo_empenho \"Código\", descricao \"Descrição\" FROM VORDA_ger.empenho WHERE ativo = 1 and "
    "tipo_empenho_financeiro = 1";

// Feeds both local-company rows. There is no filter, so each registered company is offered.
constexpr const char* kEmpresasDoFrete =
    "SELECT codigo_empresa \"Código\", Razao_social \"Razão Social\" FROM vorda_fis.empresa";

// The list shows active categories, but the look-up used on exit, kCategoriaDeEntrada, has no such
// condition: an inactive category typed by its code still gets its description.
constexpr const char* kCategoriasDeEntradaDoFrete =
    "SELECT c.sequencial_categoria_entrada \"Código\", c.descricao \"Categoria\" FROM "
    "vorda_mat.categoria_nota_entrada c WHERE c.ativa = 1";

// The join to the entity view keeps out suppliers without an entity. The three supplier rows that
// use this list all check on exit whether that entity is active.
constexpr const char* kFornecedoresDoFrete =
    "SELECT F.codigo_fornecedor \"Código\", F.Razao_social \"Fornecedor\" FROM VORDA_mat.fornecedor F, "
    "vorda_ven.v_entidade e WHERE e.id_entidade = F.id_entidade";

// One list for the four operation natures: freight and freight invoice, each inside and outside
// the state. It is sorted by name, which is also the column kNatureza shows.
constexpr const char* kNaturezasDoFrete =
    "select codigo_natureza_operacao \"Código\", nome \"Natureza Operação\"   from "
    "vorda_mat.natureza_operacao  "
    "ORDER BY nome";

// The description look-ups that several members of this page share.
const BuscaDescricao kDespesa{"VORDA_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA", ""};
// Used by the sales, transfer and closing categories. The empty last member means that no
// condition is added to the key.
const BuscaDescricao kCategoriaDeEntrada{"VORDA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                         "SEQUENCIAL_CATEGORIA_ENTRADA", ""};
const BuscaDescricao kNatureza{"VORDA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao", ""};

// The page's whole look-up table, one row for each code field. A row that leaves out "saida" takes
// the family's usual exit; EntidadeAtiva rows also name the entity column and carry the message
// for an inactive one; Propria rows carry their own routine in "propria". A new field needs its
// edit, button and columns here, and a routine only when no existing exit fits.
const std::vector<CampoPesquisa>& CodigosDoFrete()
{
    // Built once, at the first call, and constant from then on. Designated initialisers must
    // follow the order in which CampoPesquisa declares its members, and a member left out keeps
    // its default. In this table the rows with f3Guardado and cliqueGuardado, the issuer and the
    // e-mail text, are also the ones that return the focus through depoisDaPesquisa.
    static const std::vector<CampoPesquisa> codigos = {
        {.edicao = "DBEdit31",
         .coluna = "EMPENHO_FRETE",
         .botao = "SpeedButton17",
         .pesquisa = kEmpenhosDoFrete,
         .colunaBusca = 2,
         .operador = 2,
         .busca = buscas::kEmpenho,
         .colunaDescricao = "DESC_EMPENHO_FRETE",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit35",
         .coluna = "CODIGO_EMPRESA_LOCAL",
         .botao = "SpeedButton20",
         .pesquisa = kEmpresasDoFrete,
         .colunaBusca = 2,
         .operador = 2,
         .saida = SaidaPesquisa::Propria,
         .busca = buscas::kEmpresa,
         .colunaDescricao = "EMPRESA_LOCAL",
         .propria = EmpresaLocal},
        {.edicao = "DBEdit29",
         .coluna = "CATEGORIA_FRETE_VENDA",
         .botao = "SpeedButton15",
         .pesquisa = kCategoriasDeEntradaDoFrete,
         .colunaBusca = 2,
         .operador = 2,
         .busca = kCategoriaDeEntrada,
         .colunaDescricao = "DESC_CATEGORIA_FRETE_VENDA",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit30",
         .coluna = "CATEGORIA_FRETE_TRANSFERENCIA",
         .botao = "SpeedButton16",
         .pesquisa = kCategoriasDeEntradaDoFrete,
         .colunaBusca = 2,
         .operador = 2,
         .busca = kCategoriaDeEntrada,
         .colunaDescricao = "DESC_CATEGORIA_FRETE_TRANSF",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit32",
         .coluna = "FORNECEDOR_FRETE",
         .botao = "SpeedButton18",
         .pesquisa = kFornecedoresDoFrete,
         .colunaBusca = 2,
         .operador = 2,
         .saida = SaidaPesquisa::EntidadeAtiva,
         .busca = buscas::kFornecedor,
         .colunaDescricao = "DESC_FORNECEDOR_FRETE",
         .mensagem =
             "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         .nuloMantemDescricao = true,
         .colunaEntidade = "ID_ENTIDADE"},
        {.edicao = "DBEdit33",
         .coluna = "FORNECEDOR_TITULO_FRETE",
         .botao = "SpeedButton19",
         .pesquisa = kFornecedoresDoFrete,
         .colunaBusca = 2,
         .operador = 2,
         .saida = SaidaPesquisa::EntidadeAtiva,
         .busca = buscas::kFornecedor,
         .colunaDescricao = "DESC_FORNECEDOR_TITULO_FRETE",
         .mensagem = "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de "
                     "Entidades! ",
         .nuloMantemDescricao = true,
         .colunaEntidade = "ID_ENTIDADE"},
        {.edicao = "DBEdit53",
         .coluna = "FORNECEDOR_IMPORT_FRETE",
         .botao = "SpeedButton26",
         .pesquisa = kFornecedoresDoFrete,
         .colunaBusca = 2,
         .operador = 2,
         .saida = SaidaPesquisa::EntidadeAtiva,
         .busca = buscas::kFornecedor,
         .colunaDescricao = "DESC_FORNECEDOR_IMPORT_FRETE",
         .mensagem =
             "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de "
             "Entidades! ",
         .nuloMantemDescricao = true,
         .colunaEntidade = "ID_ENTIDADE"},
        {.edicao = "DBEdit71",
         .coluna = "CODIGO_EMPRESA_LOCAL_RECEBER",
         .botao = "SpeedButton36",
         .pesquisa = kEmpresasDoFrete,
         .colunaBusca = 2,
         .operador = 2,
         .saida = SaidaPesquisa::Propria,
         .busca = buscas::kEmpresa,
         .colunaDescricao = "EMPRESA_LOCAL_RECEBER",
         .propria = EmpresaLocal},
        {.edicao = "DBEdit59",
         .coluna = "CODIGO_INDICE_TITULO_FRETE",
         .botao = "SpeedButton29",
         .pesquisa = "SELECT codigo_indice \"Código\", descricao \"Descrição\" FROM VORDA_FIN.INDICE",
         .colunaBusca = 2,
         .operador = 1,
         .busca = buscas::kIndice,
         .colunaDescricao = "DESC_INDICE_TITULO_FRETE",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit60",
         .coluna = "EMPENHO_RECEBER_DE_FRETE",
         .botao = "SpeedButton30",
         .pesquisa = kEmpenhosDoFrete,
         .colunaBusca = 2,
         .operador = 1,
         .busca = buscas::kEmpenho,
         .colunaDescricao = "DESC_EMPENHO_REC_DE_FRETE",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit61",
         .coluna = "EMPENHO_RECEBER_FE_FRETE",
         .botao = "SpeedButton31",
         .pesquisa = kEmpenhosDoFrete,
         .colunaBusca = 2,
         .operador = 1,
         .busca = buscas::kEmpenho,
         .colunaDescricao = "DESC_EMPENHO_REC_FE_FRETE",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit62",
         .coluna = "OBJETO_CUSTO_RECEBER_FRETE",
         .botao = "SpeedButton32",
         .pesquisa = "SELECT codigo_objeto_custo \"Código\", descricao \"Descrição\" FROM VORDA_ger.objeto_custo WHERE "
                     "ativo = 1",
         .colunaBusca = 2,
         .operador = 1,
         .busca = buscas::kObjetoCusto,
         .colunaDescricao = "DESC_OBJETO_CUSTO_REC_FRETE",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit63",
         .coluna = "ESPECIE_COBRANCA_FRETE",
         .botao = "SpeedButton33",
         .pesquisa = "SELECT id_especie_cobranca \"Código\", descricao \"Descrição\" FROM VORDA_FIN.ESPECIE_COBRANCA",
         .colunaBusca = 2,
         .operador = 1,
         .busca = buscas::kEspecieCobranca,
         .colunaDescricao = "DESC_ESPECIE_COBRANCA_FRETE",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit64",
         .coluna = "CODIGO_AGENTE_RECEBER_FRETE",
         .botao = "SpeedButton34",
         .pesquisa =
             "SELECT R.codigo_representante \"Código\", R.razao_social \"Descrição\" FROM VORDA_FIN.REPRESENTANTE R, "
             "vorda_ven.v_entidade e WHERE e.id_entidade = R.id_entidade",
         .colunaBusca = 2,
         .operador = 1,
         .saida = SaidaPesquisa::EntidadeAtiva,
         .busca = {"VORDA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", ""},
         .colunaDescricao = "NOME_AGENTE_RECEBER_FRETE",
         .mensagem =
             "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         .nuloMantemDescricao = true,
         .colunaEntidade = "ID_ENTIDADE",
         .entidadePeloCodigo = true},
        {.edicao = "DBEdit89",
         .coluna = "SEQUENCIAL_ESPECIE_TIT_FRETE",
         .botao = "SpeedButton38",
         .pesquisa =
             "SELECT sequencial_especie_titulo \"Código\", descricao \"Descrição\", codigo_especie \"Espécie\" FROM "
             "VORDA_FIN.ESPECIE_TITULO",
         .colunaBusca = 2,
         .operador = 1,
         .busca = {"VORDA_FIN.ESPECIE_TITULO", "DESCRICAO", "SEQUENCIAL_ESPECIE_TITULO", ""},
         .colunaDescricao = "DESC_ESPECIE_COB_TIT_FRETE",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit58",
         .coluna = "CATEGORIA_FRETE_SAIDA",
         .botao = "SpeedButton28",
         .pesquisa = "SELECT c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\" FROM "
                     "vorda_ven.categoria_pedido c "
                     "WHERE c.ativa = 1",
         .colunaBusca = 2,
         .operador = 2,
         .busca = {"VORDA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", ""},
         .colunaDescricao = "DESC_CATEGORIA_FRETE_SAIDA",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit21",
         .coluna = "CFOP_FRETE_DE",
         .botao = "SpeedButton12",
         .pesquisa = kNaturezasDoFrete,
         .colunaBusca = 2,
         .operador = 1,
         .busca = kNatureza,
         .colunaDescricao = "DESC_NATUREZA_DE",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit22",
         .coluna = "CFOP_FRETE_FE",
         .botao = "SpeedButton10",
         .pesquisa = kNaturezasDoFrete,
         .colunaBusca = 2,
         .operador = 1,
         .busca = kNatureza,
         .colunaDescricao = "DESC_NATUREZA_FE",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit24",
         .coluna = "CFOP_NOTA_FRETE_DE",
         .botao = "SpeedButton13",
         .pesquisa = kNaturezasDoFrete,
         .colunaBusca = 2,
         .operador = 1,
         .busca = kNatureza,
         .colunaDescricao = "DESC_NATUREZA_DE_N",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit25",
         .coluna = "CFOP_NOTA_FRETE_FE",
         .botao = "SpeedButton14",
         .pesquisa = kNaturezasDoFrete,
         .colunaBusca = 2,
         .operador = 1,
         .busca = kNatureza,
         .colunaDescricao = "DESC_NATUREZA_FE_N",
         .nuloMantemDescricao = true},
        {.edicao = "DBEdit36",
         .coluna = "CODIGO_CATEGORIA_VIAGEM",
         .botao = "SpeedButton21",
         .pesquisa = "SELECT codigo \"Código\", descricao \"Categoria\" FROM vorda_fro.categoria_viagem",
         .colunaBusca = 2,
         .operador = 2,
         .busca = {"VORDA_FRO.CATEGORIA_VIAGEM", "DESCRICAO", "CODIGO", ""},
         .colunaDescricao = "DESC_CATEGORIA_VIAGEM"},
        {.edicao = "edtDespesaDescarga",
         .coluna = "CODIGO_DESPESA_DESCARGA",
         .botao = "btnDespesaDescarga",
         .pesquisa = "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM "
                     "vorda_fro.tipo_despesa    WHERE "
                     "tipo_despesa = 'C'     ORDER BY codigo_despesa         ",
         .colunaBusca = 2,
         .operador = 2,
         .saida = SaidaPesquisa::Propria,
         .busca = kDespesa,
         .colunaDescricao = "DESCRICAO_DESPESA_DESCARGA",
         .colunaChave = "SEQUENCIAL_TIPO_DESPESA_DESCAR",
         .propria = DespesaDeCreditoNaChave},
        {.edicao = "edtDespesaTaxaEntrega",
         .coluna = "CODIGO_DESPESA_TAXA_ENTREGA",
         .botao = "btnDespesaTaxaEntrega",
         .pesquisa = "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM "
                     "vorda_fro.tipo_despesa    WHERE "
                     "tipo_despesa = 'C'     ORDER BY codigo_despesa         ",
         .colunaBusca = 2,
         .operador = 2,
         .saida = SaidaPesquisa::Propria,
         .busca = kDespesa,
         .colunaDescricao = "DESCRICAO_DESPESA_TAXA_ENTREGA",
         .mensagem = "Tipo Despesa Taxa Entrega inválido ou não cadastrado.",
         .colunaChave = "DESPESA_TAXA_ENTREGA",
         .propria = DespesaDeCreditoNaChave},
        {.edicao = "DBEdit75",
         .coluna = "CODIGO_DESPESA",
         .botao = "B_TIPO_DESPESA",
         .pesquisa = "SELECT codigo_despesa \"Código\", descricao \"Descrição\" FROM vorda_fro.tipo_despesa",
         .colunaBusca = 2,
         .operador = 2,
         .busca = kDespesa,
         .colunaDescricao = "DESCRICAO_DESPESA",
         .colunaChave = "SEQUENCIAL_TIPO_DESPESA",
         .depois = ChaveDaDespesa},
        {.edicao = "edtEmitente",
         .coluna = "CODIGO_EMITENTE",
         .botao = "btnEmitente",
         .pesquisa =
             "SELECT E.CODIGO_ENTIDADE \"Código\", E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\", E.FANTASIA \"Nome "
             "Fantasia\" FROM VORDA_VEN.V_ENTIDADE E, VORDA_VEN.TRANSPORTADORA TR WHERE E.ID_ENTIDADE = TR.ID_ENTIDADE "
             "AND "
             "TR.GERAR_CONHECIMENTO_TRANSPORTE = 1 ORDER BY E.NOME",
         .colunaBusca = 2,
         .operador = 3,
         .f3Guardado = true,
         .cliqueGuardado = true,
         .saida = SaidaPesquisa::Propria,
         .busca = {"VORDA_VEN.ENTIDADE E, VORDA_VEN.TRANSPORTADORA TR", "E.NOME", "E.CODIGO_ENTIDADE",
                   kTransportadoraEmitente},
         .colunaDescricao = "RAZAO_EMITENTE",
         .mensagem = "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de "
                     "Entidades! ",
         .propria = Emitente,
         .depoisDaPesquisa = FocaDepoisDaPesquisa("edtEmitente")},
        {.edicao = "edtInstCobranca",
         .coluna = "CODIGO_INSTRUCAO_COBRANCA",
         .botao = "btnInstCobranca",
         .pesquisa = "SELECT codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM "
                     "vorda_fin.instrucao_cobranca WHERE "
                     "tipo_complemento = 'D' AND campo_modificacao = 'D' AND atualiza_titulo = 1 ORDER BY "
                     "codigo_instrucao_cobranca DESC",
         .colunaBusca = 2,
         .operador = 3,
         .focaEdicao = false,
         .saida = SaidaPesquisa::Propria,
         .busca = {"VORDA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA", "CAMPO_MODIFICACAO = 'D'"},
         .colunaDescricao = "DESC_INSTRUCAO_COBRANCA",
         .mensagem = "Instrução de Cobrança inválida ou não cadastrada.",
         .propria = InstrucaoDeCobranca},
        {.edicao = "edtAutoTextoEmail",
         .coluna = "ID_AUTO_TEXTO_LOGISTICA",
         .botao = "SpB_AutoTextoEmail",
         .pesquisa = "SELECT ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO \"Assunto\" FROM "
                     "VORDA.AUTO_TEXTO ATXT WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 5 ORDER BY ATXT.ID_AUTO_TEXTO",
         .colunaBusca = 2,
         .operador = 1,
         .f3Guardado = true,
         .cliqueGuardado = true,
         .saida = SaidaPesquisa::Propria,
         .busca = {"VORDA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", ""},
         .colunaDescricao = "DESC_AUTO_TEXTO_EMAIL",
         .propria = AutoTextoDoFrete,
         .depoisDaPesquisa = FocaDepoisDaPesquisa("edtAutoTextoEmail")},
        {.edicao = "Edt_CategoriaEntradaFrete",
         .coluna = "CATEGORIA_ENTRADA_FRETE",
         .botao = "SpB_CategoriaEntradaFrete",
         .pesquisa = "SELECT Sequencial_Categoria_Entrada \"Código\"   ,   Descricao \"Descrição\"   FROM "
                     "vorda_mat.Categoria_Nota_Entrada  WHERE ativa = 1  ORDER BY Descricao",
         .colunaBusca = 2,
         .operador = 2,
         .saida = SaidaPesquisa::Propria,
         .busca = kCategoriaDeEntrada,
         .colunaDescricao = "DESCRICAO_CATEGORIA_FRETE",
         .propria = CategoriaDeEntrada},
        {.edicao = "Edit_TipoDespesaComplemento",
         .coluna = "CODIGO_DESPESA_FRETE",
         .botao = "SpB_TipoDespesaComplemento",
         .pesquisa = "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM "
                     "vorda_fro.tipo_despesa   ORDER BY "
                     "codigo_despesa         ",
         .colunaBusca = 2,
         .operador = 2,
         .saida = SaidaPesquisa::Propria,
         .busca = kDespesa,
         .colunaDescricao = "DESCRICAO_DESPESA_FRETE",
         .propria = DespesaDeComplemento},
    };
    return codigos;
}

// Shown in place of a company name when the local company is empty, since an empty code has a
// meaning of its own there.
constexpr const char* kEmpresaDoTitulo = "A Empresa Local será a mesma do título";

// Puts the row in edit and then sets the column, so the exits can write without checking the state
// first. An empty Variant leaves the column null, which is how they clear a description or a key.
void Escreve(EditorDePesquisa& e, const std::string& coluna, const db::Variant& valor)
{
    e.MainTable->Edit();
    e.MainTable->FieldByName(coluna).SetValue(valor);
}

void FocaSePuder(EditorDePesquisa& e, const std::string& nome)
{
    // Finds the control by name and gives it the focus only if it can take it; a disabled or
    // hidden control is passed over without an error.
    auto& controle = e.Find<ui::Control>(nome);
    if (controle.CanFocus()) controle.SetFocus();
}

std::string TextoDaEdicao(EditorDePesquisa& e, const CampoPesquisa& m)
{
    // Takes what stands on the screen, not the column, and trims it, so an edit holding nothing
    // but blanks counts as empty.
    return std::string(text::Trim(e.Find<ui::Control>(m.edicao).Text()));
}

// A refused code: the warning, the columns cleared, the user back in the edit.
bool Recusa(EditorDePesquisa& e, const CampoPesquisa& m, const std::string& mensagem,
            std::initializer_list<const char*> colunas)
{
    // The warning is shown before the columns are cleared, so the user reads it with the old
    // description still on the page. The code is cleared only if the caller lists its column, and
    // none of the callers here does.
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    for (const char* coluna : colunas) Escreve(e, coluna, db::Variant());
    FocaSePuder(e, m.edicao);
    // The constant false lets a caller warn, clear and refuse in one return statement.
    return false;
}

// The row of `sql` (lines of the statement) for the field's code, bound as a number.
std::unique_ptr<db::Query> LinhaDoCodigo(EditorDePesquisa& e, std::initializer_list<const char*> sql,
                                         const char* parametro, const db::Variant& codigo)
{
    // The query is returned open and owned by the caller, who reads its fields from it; they are
    // gone once the pointer goes out of scope. An empty result is still a valid pointer, so
    // callers test IsEmpty and not null.
    auto consulta = std::make_unique<db::Query>(e.MainTable->GetDatabase());
    for (const char* linha : sql) consulta->SQL.Add(linha);
    // The parameter is named without the colon it has in the statement. Callers turn away an empty
    // edit or code before they get here, so a real code is expected.
    consulta->ParamByName(parametro).SetAsFloat(codigo.AsFloat());
    consulta->Open();
    return consulta;
}

// The issuer of the company's CT-e is a carrier that issues transport documents; an unknown one
// only loses its name, an inactive one keeps the user in the edit.
bool Emitente(EditorDePesquisa& e, const CampoPesquisa& m)
{
    // An emptied edit loses the issuer's name and is accepted without a look-up.
    if (TextoDaEdicao(e, m).empty()) {
        Escreve(e, m.colunaDescricao, db::Variant());
        return true;
    }
    // Read once and used for both look-ups, so the name and the entity belong to the same code.
    const db::Variant codigo = e.MainTable->FieldByName(m.coluna).Value();
    const db::Variant nome =
        frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, m.busca.condicao, codigo);
    // No name means that the code is unknown or that its carrier does not issue transport
    // documents, because the condition covers both. The user is warned and sent back to the edit,
    // but true lets the exit complete and the code stays in the row.
    if (nome.IsNull()) {
        Escreve(e, m.colunaDescricao, db::Variant());
        ui::MessageDlg("ATENÇÃO! Emitente não localizado, por favor verifique!", ui::mtWarning, ui::mbOK);
        FocaSePuder(e, m.edicao);
        return true;
    }
    // Written before the entity is checked, so an inactive issuer is refused with its name on
    // view.
    Escreve(e, m.colunaDescricao, nome);
    // Same tables, key and condition as the search for the name; only the column asked for
    // differs, this time the entity's identifier.
    const db::Variant entidade =
        frame_parametros::Busca(m.busca.tabela, "E.ID_ENTIDADE", m.busca.chave, m.busca.condicao, codigo);
    // An entity that was not found is checked as 0. Any answer other than 0 counts as active and
    // ends the exit normally.
    if (frame_parametros::EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsFloat()) != 0) return true;
    ui::MessageDlg(m.mensagem, ui::mtError, ui::mbOK);
    return false;
}

// An unknown instruction loses its description and brings the user back, but the exit completes.
bool InstrucaoDeCobranca(EditorDePesquisa& e, const CampoPesquisa& m)
{
    // An empty edit is accepted before any look-up.
    if (TextoDaEdicao(e, m).empty()) return true;
    // The condition asks for CAMPO_MODIFICACAO 'D' alone. The button's list filters on the
    // complement type and the title update as well, so a typed code can be accepted that the list
    // does not offer.
    const db::Variant descricao = frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave,
                                                          m.busca.condicao, e.MainTable->FieldByName(m.coluna).Value());
    if (!descricao.IsNull()) {
        Escreve(e, m.colunaDescricao, descricao);
        return true;
    }
    ui::MessageDlg(m.mensagem, ui::mtWarning, ui::mbOK);
    // The description goes, but the code stays in the row for the user to correct.
    Escreve(e, m.colunaDescricao, db::Variant());
    FocaSePuder(e, m.edicao);
    return true;
}

// The search statement of the e-mail text row has the same 5 written into its text; the two must
// change together.
constexpr int kProcessoLogistica = 5;

// The closing's e-mail is a text of the logistics notification process.
bool AutoTextoDoFrete(EditorDePesquisa& e, const CampoPesquisa& m)
{
    const db::Variant codigo = e.MainTable->FieldByName(m.coluna).Value();
    // A code of 0 means no text, just as null does: the description is cleared and the exit
    // completes.
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        Escreve(e, m.colunaDescricao, db::Variant());
        return true;
    }
    // The statement asks for the text by its code alone and brings its process along, so that a
    // missing text and a text of another process can be told apart and get different messages.
    const auto texto = LinhaDoCodigo(
        e,
        {"SELECT T.NOME,                                    ", "       T.ID_AUTO_TEXTO,                           ",
         "       T.ID_PROCESSO_NOTIFICACAO                  ", "  FROM VORDA.AUTO_TEXTO T                         ",
         " WHERE T.ID_AUTO_TEXTO = :ID_AUTO_TEXTO "},
        "ID_AUTO_TEXTO", codigo);
    if (texto->IsEmpty())
        return Recusa(e, m,
                      "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado.",
                      {"DESC_AUTO_TEXTO_EMAIL"});
    // Text 40 of process 7, for example, exists and so passes the test above, but 7 is not 5 and
    // it is refused here. Its description is cleared and the code stays for correction.
    if (texto->FieldByName("ID_PROCESSO_NOTIFICACAO").AsFloat() != kProcessoLogistica)
        return Recusa(e, m,
                      "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo "
                      "Logística.",
                      {"DESC_AUTO_TEXTO_EMAIL"});
    Escreve(e, m.colunaDescricao, texto->FieldByName("NOME").Value());
    return true;
}

// Any entry category that exists, active or not, books the CT-e of the closing.
bool CategoriaDeEntrada(EditorDePesquisa& e, const CampoPesquisa& m)
{
    // With nothing typed the description is cleared, so the name of the previous category does not
    // remain beside an empty edit.
    if (TextoDaEdicao(e, m).empty()) {
        Escreve(e, m.colunaDescricao, db::Variant());
        return true;
    }
    // The statement does not filter on ATIVA, and that is what lets an inactive category through
    // although the search list leaves it out.
    const auto categoria =
        LinhaDoCodigo(e,
                      {"SELECT T.SEQUENCIAL_CATEGORIA_ENTRADA   ", "    ,  T.DESCRICAO                      ",
                       "    ,  NVL(T.ATIVA,0) ATIVA              ", "  FROM VORDA_MAT.CATEGORIA_NOTA_ENTRADA T ",
                       " WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"},
                      "SEQUENCIAL_CATEGORIA_ENTRADA", e.MainTable->FieldByName(m.coluna).Value());
    // The warning starts with the caption of the field's label, so the wording follows the page
    // when that caption changes.
    if (categoria->IsEmpty())
        return Recusa(e, m, e.Find<ui::Label>("Lbl_CategoriaEntrada").Caption() + " inválida ou não cadastrada.",
                      {"DESCRICAO_CATEGORIA_FRETE"});
    Escreve(e, m.colunaDescricao, categoria->FieldByName("DESCRICAO").Value());
    return true;
}

// The complement's expense may be of any type; its key follows the code.
bool DespesaDeComplemento(EditorDePesquisa& e, const CampoPesquisa& m)
{
    // Both derived columns are cleared, the description on view and the key, so that no key is
    // saved for an expense that is no longer typed.
    if (TextoDaEdicao(e, m).empty()) {
        Escreve(e, "DESCRICAO_DESPESA_FRETE", db::Variant());
        Escreve(e, "TIPO_DESPESA_COMPLEMENTO", db::Variant());
        return true;
    }
    // Searches by the code the user knows and fetches the key with it; no expense type is asked
    // for, unlike the unloading and delivery-fee rows.
    const auto despesa =
        LinhaDoCodigo(e,
                      {"SELECT T.SEQUENCIAL_TIPO_DESPESA        ", "    ,  T.DESCRICAO                      ",
                       "    ,  T.TIPO_DESPESA                   ", "  FROM VORDA_FRO.TIPO_DESPESA T         ",
                       " WHERE T.CODIGO_DESPESA = :CODIGO_DESPESA"},
                      "CODIGO_DESPESA", e.MainTable->FieldByName(m.coluna).Value());
    // A refusal clears the key as well as the description, for otherwise the row would keep the
    // key of the expense typed before.
    if (despesa->IsEmpty())
        return Recusa(
            e, m, "Tipo " + e.Find<ui::Label>("Lbl_TipoDespesaComplemento").Caption() + " inválido ou não cadastrado.",
            {"DESCRICAO_DESPESA_FRETE", "TIPO_DESPESA_COMPLEMENTO"});
    Escreve(e, "DESCRICAO_DESPESA_FRETE", despesa->FieldByName("DESCRICAO").Value());
    // The column stores the expense's key, not its code. If code 12 belongs to the expense with
    // key 305, CODIGO_DESPESA_FRETE stays 12 and this column becomes 305.
    Escreve(e, "TIPO_DESPESA_COMPLEMENTO", despesa->FieldByName("SEQUENCIAL_TIPO_DESPESA").Value());
    return true;
}

// Serves both local-company rows, each naming its own code and description columns. It fills in
// the description and returns true in either case, so this exit never holds the user back.
bool EmpresaLocal(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    // The description has to be written to a row in edit or insert; Edit is called only when the
    // row is in neither state.
    if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
    const db::Field& codigo = linha.FieldByName(m.coluna);
    // An empty code gets the fixed sentence, any other the company's name from the look-up.
    linha.FieldByName(m.colunaDescricao)
        .SetValue(codigo.IsNull()
                      ? db::Variant::String(kEmpresaDoTitulo)
                      : frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, "", codigo.Value()));
    return true;
}

bool DespesaDeCreditoNaChave(EditorDePesquisa& e, const CampoPesquisa& m)
{
    // Passes the row's own key column on, because a "propria" routine receives only the editor and
    // the row. In this way one credit-expense check serves both the unloading row and the
    // delivery-fee row.
    return DespesaDeCredito(e, m, m.colunaChave);
}

// Runs after the family's exit has filled the description, and writes the expense's key beside it.
void ChaveDaDespesa(EditorDePesquisa& e, const CampoPesquisa& m)
{
    const db::Variant codigo = e.MainTable->FieldByName(m.coluna).Value();
    // The same name is used for the column written and for the column read from the expense table.
    // That works for SEQUENCIAL_TIPO_DESPESA, which exists in both; a row whose key column has a
    // name of its own, such as DESPESA_TAXA_ENTREGA, cannot use this routine. An empty code clears
    // the key.
    Escreve(e, m.colunaChave,
            codigo.IsNull() ? db::Variant()
                            : frame_parametros::Busca(m.busca.tabela, m.colunaChave, m.busca.chave, "", codigo));
}

std::function<void(EditorDePesquisa&)> FocaDepoisDaPesquisa(std::string edicao)
{
    // The name is moved into the closure, which keeps its own copy: the action runs long after the
    // argument is gone, for as long as the table exists.
    return [edicao = std::move(edicao)](EditorDePesquisa& e) { FocaSePuder(e, edicao); };
}

// Opens or closes an edit together with the controls that go with it. The edit also changes
// colour, white when open and grey when closed; the followers are only enabled or disabled.
void HabilitaAoLado(T& e, const char* edicao, std::initializer_list<const char*> seguidores, bool Habilita)
{
    auto& controle = e.Controle<ui::Control>(edicao);
    controle.SetEnabled(Habilita);
    controle.SetColor(Habilita ? ui::colors::Window : ui::colors::BtnFace);
    // The followers take the state the edit reports after the change, so they cannot differ from
    // it.
    for (const char* nome : seguidores) e.Controle<ui::Control>(nome).SetEnabled(controle.Enabled());
}

// The CT-e settings exist only for a company that issues CT-e.
void Cte(T& e)
{
    // Disabling the group closes the settings inside it in one step, and they keep their values.
    e.Controle<ui::Control>("GroupBox25").SetEnabled(e.Controle<ui::DBCheckBox>("DBCheckBox57").Checked());
}

}  // namespace

std::vector<CampoPesquisa> CamposPesquisaFrete()
{
    // Hands out a copy, so whoever receives the list may change it without altering the constant
    // table.
    return CodigosDoFrete();
}

void PublicaFrete(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("DBCheckBox57Click", [](T& e, ui::Component*) {
        // Without a dataset there is no row to follow, so the click does nothing.
        if (e.MainTable) Cte(e);
    });
    p.DataHandler<T, ui::Component*>("ckbCalcularTaxaEntregaSetorClick", [](T& e, ui::Component*) {
        // The box's new state goes straight to the editor's own routine, which other code can then
        // call with a value from the row.
        if (e.MainTable)
            e.HabilitaDespesaTaxaEntrega(e.Controle<ui::DBCheckBox>("ckbCalcularTaxaEntregaSetor").Checked());
    });
    p.DataHandler<T, ui::Component*>("CkB_ValidarFretePrevRealizadoClick", [](T& e, ui::Component*) {
        // The state comes from the box that was just clicked; the show step calls the same
        // function with the column's value instead.
        HabilitaValidacaoFretePrevisto(e, e.Controle<ui::DBCheckBox>("CkB_ValidarFretePrevRealizado").Checked());
    });
}

// The entry category and the complement's expense of the predicted-against-actual check, and its
// approval switch, are open only while the check is on; nothing is cleared.
void HabilitaValidacaoFretePrevisto(TF_ParametrosVendaDetalhe& e, bool Habilita)
{
    // Each of the two fields goes with its search button and description, so neither can be
    // searched while the check is off.
    HabilitaAoLado(e, "Edt_CategoriaEntradaFrete", {"SpB_CategoriaEntradaFrete", "Txt_CategoriaEntradaFrete"},
                   Habilita);
    // The approval switch hangs on the expense's edit only because it has to follow some control;
    // both calls get the same value, so it follows the check itself.
    HabilitaAoLado(e, "Edit_TipoDespesaComplemento",
                   {"SpB_TipoDespesaComplemento", "Txt_TipoDespesaComplemento", "CkB_AprovarFreteDivergente"},
                   Habilita);
}

// Show step 18: with a unified chart the freight commitments are accounts.
void RotulosDoPlanoDeContasDoFrete(TF_ParametrosVendaDetalhe& e)
{
    // Any value other than 0 means the unified chart. The captions are set in both cases, so the
    // labels come out right whichever text they had before.
    const bool contas = e.plano_contas_unificado != 0;
    e.Controle<ui::Label>("Label35").SetCaption(contas ? "Conta Contábil" : "Empenho");
    e.Controle<ui::Label>("Label65").SetCaption(contas ? "Conta Contábil Dentro do Estado"
                                                       : "Empenho Dentro do Estado");
    e.Controle<ui::Label>("Label66").SetCaption(contas ? "Conta Contábil Fora do Estado" : "Empenho Fora do Estado");
}

// Show steps 6 and 8: the CT-e group follows its switch; the CTRC pages open on their first sheet.
void MostraFrete(TF_ParametrosVendaDetalhe& e)
{
    // The group is set here as well because showing the page is not a click, and the box's handler
    // alone would leave it in its former state.
    Cte(e);
    // The sheet is looked up by name on the same editor and passed by address; the page control
    // does not take it over.
    e.Controle<ui::PageControl>("PageControl2").SetActivePage(&e.Controle<ui::TabSheet>("tsEntradasCtrc"));
}

// Ties the page together for the editor: the look-up table, the event handlers and the routines to
// run at the numbered show steps.
PaginaDoEditor PaginaFrete()
{
    return {.nome = "Frete",
            .pesquisas = CamposPesquisaFrete(),
            .publica = PublicaFrete,
            .passos = {{8, 1, MostraFrete},
                       {18, 2, RotulosDoPlanoDeContasDoFrete},
                       {33, 4, [](TF_ParametrosVendaDetalhe& e) {
                            // Takes the column's value and not the box, so the fields come out
                            // right whether or not the box has been refreshed yet; 1 opens them,
                            // anything else closes them.
                            HabilitaValidacaoFretePrevisto(e, e.Chave("VALIDAR_FRETE_PREV_REALIZADO") == 1);
                        }}}};
}

}  // namespace vorda::parametros_venda
