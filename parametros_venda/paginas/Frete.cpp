// The "Frete" page: how the company books the freight documents it receives and issues, its
// electronic transport documents, the operation natures of freight and the closing of sales
// freight. Its code fields are one table of the look-up family; the fields whose exits are their
// own (the CT-e issuer, the collection instruction, the closing's e-mail text, entry category and
// complement expense) carry their routine in their row.
#include <memory>
#include <string>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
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

namespace {

using T = TF_ParametrosVendaDetalhe;

// What a field's search button does besides searching.
enum class Botao {
    Comum,     // focuses its edit first; F3 clicks it
    Guardado,  // only while enabled (F3 too), focusing its edit before and after the dialog
    SemFoco,   // leaves the focus where it is
};

// A code field of the page. Its exit: D0 the description only, a Null code leaving it as it is;
// D the description always (Null for a Null code); D:COLUMN as D, then the expense's key by the
// same code into COLUMN; A as D0, then the entity must be active; AC as A for every code but Null
// and 0, found or not; EL the local company, whose
// Null code reads "the title's own"; X: a credit expense whose key goes into the column after the
// colon; Q: the field's own exit.
struct CodigoDoFrete {
    const char* edicao;
    const char* coluna;
    const char* botao;
    const char* pesquisa;
    int operador;
    const char* saida;
    BuscaDescricao busca;
    const char* descricao;
    const char* mensagem;
    ValidacaoPropria propria = {};
    Botao comportamento = Botao::Comum;
};

bool Emitente(EditorDePesquisa& e, const CampoPesquisa& m);
bool InstrucaoDeCobranca(EditorDePesquisa& e, const CampoPesquisa& m);
bool AutoTextoDoFrete(EditorDePesquisa& e, const CampoPesquisa& m);
bool CategoriaDeEntrada(EditorDePesquisa& e, const CampoPesquisa& m);
bool DespesaDeComplemento(EditorDePesquisa& e, const CampoPesquisa& m);

constexpr const char* kTransportadoraEmitente =
    "E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1";

const std::vector<CodigoDoFrete>& CodigosDoFrete()
{
    static const std::vector<CodigoDoFrete> codigos = {
        {"DBEdit31",
         "EMPENHO_FRETE",
         "SpeedButton17",
         "SELECT codigo_empenho \"Código\", descricao \"Descrição\" FROM VORDA_ger.empenho WHERE ativo = 1 and "
         "tipo_empenho_financeiro = 1",
         2,
         "D0",
         {"VORDA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", ""},
         "DESC_EMPENHO_FRETE",
         ""},
        {"DBEdit35",
         "CODIGO_EMPRESA_LOCAL",
         "SpeedButton20",
         "SELECT codigo_empresa \"Código\", Razao_social \"Razão Social\" FROM vorda_fis.empresa",
         2,
         "EL",
         {"VORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", ""},
         "EMPRESA_LOCAL",
         ""},
        {"DBEdit29",
         "CATEGORIA_FRETE_VENDA",
         "SpeedButton15",
         "SELECT c.sequencial_categoria_entrada \"Código\", c.descricao \"Categoria\" FROM "
         "vorda_mat.categoria_nota_entrada c WHERE c.ativa = 1",
         2,
         "D0",
         {"VORDA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", ""},
         "DESC_CATEGORIA_FRETE_VENDA",
         ""},
        {"DBEdit30",
         "CATEGORIA_FRETE_TRANSFERENCIA",
         "SpeedButton16",
         "SELECT c.sequencial_categoria_entrada \"Código\", c.descricao \"Categoria\" FROM "
         "vorda_mat.categoria_nota_entrada c WHERE c.ativa = 1",
         2,
         "D0",
         {"VORDA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", ""},
         "DESC_CATEGORIA_FRETE_TRANSF",
         ""},
        {"DBEdit32",
         "FORNECEDOR_FRETE",
         "SpeedButton18",
         "SELECT F.codigo_fornecedor \"Código\", F.Razao_social \"Fornecedor\" FROM VORDA_mat.fornecedor F, "
         "vorda_ven.v_entidade e WHERE e.id_entidade = F.id_entidade",
         2,
         "A",
         {"VORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", ""},
         "DESC_FORNECEDOR_FRETE",
         "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"DBEdit33",
         "FORNECEDOR_TITULO_FRETE",
         "SpeedButton19",
         "SELECT F.codigo_fornecedor \"Código\", F.Razao_social \"Fornecedor\" FROM VORDA_mat.fornecedor F, "
         "vorda_ven.v_entidade e WHERE e.id_entidade = F.id_entidade",
         2,
         "A",
         {"VORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", ""},
         "DESC_FORNECEDOR_TITULO_FRETE",
         "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"DBEdit53",
         "FORNECEDOR_IMPORT_FRETE",
         "SpeedButton26",
         "SELECT F.codigo_fornecedor \"Código\", F.Razao_social \"Fornecedor\" FROM VORDA_mat.fornecedor F, "
         "vorda_ven.v_entidade e WHERE e.id_entidade = F.id_entidade",
         2,
         "A",
         {"VORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", ""},
         "DESC_FORNECEDOR_IMPORT_FRETE",
         "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de "
         "Entidades! "},
        {"DBEdit71",
         "CODIGO_EMPRESA_LOCAL_RECEBER",
         "SpeedButton36",
         "SELECT codigo_empresa \"Código\", Razao_social \"Razão Social\" FROM vorda_fis.empresa",
         2,
         "EL",
         {"VORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", ""},
         "EMPRESA_LOCAL_RECEBER",
         ""},
        {"DBEdit59",
         "CODIGO_INDICE_TITULO_FRETE",
         "SpeedButton29",
         "SELECT codigo_indice \"Código\", descricao \"Descrição\" FROM VORDA_FIN.INDICE",
         1,
         "D0",
         {"VORDA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", ""},
         "DESC_INDICE_TITULO_FRETE",
         ""},
        {"DBEdit60",
         "EMPENHO_RECEBER_DE_FRETE",
         "SpeedButton30",
         "SELECT codigo_empenho \"Código\", descricao \"Descrição\" FROM VORDA_ger.empenho WHERE ativo = 1 and "
         "tipo_empenho_financeiro = 1",
         1,
         "D0",
         {"VORDA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", ""},
         "DESC_EMPENHO_REC_DE_FRETE",
         ""},
        {"DBEdit61",
         "EMPENHO_RECEBER_FE_FRETE",
         "SpeedButton31",
         "SELECT codigo_empenho \"Código\", descricao \"Descrição\" FROM VORDA_ger.empenho WHERE ativo = 1 and "
         "tipo_empenho_financeiro = 1",
         1,
         "D0",
         {"VORDA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", ""},
         "DESC_EMPENHO_REC_FE_FRETE",
         ""},
        {"DBEdit62",
         "OBJETO_CUSTO_RECEBER_FRETE",
         "SpeedButton32",
         "SELECT codigo_objeto_custo \"Código\", descricao \"Descrição\" FROM VORDA_ger.objeto_custo WHERE ativo = 1",
         1,
         "D0",
         {"VORDA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", ""},
         "DESC_OBJETO_CUSTO_REC_FRETE",
         ""},
        {"DBEdit63",
         "ESPECIE_COBRANCA_FRETE",
         "SpeedButton33",
         "SELECT id_especie_cobranca \"Código\", descricao \"Descrição\" FROM VORDA_FIN.ESPECIE_COBRANCA",
         1,
         "D0",
         {"VORDA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", ""},
         "DESC_ESPECIE_COBRANCA_FRETE",
         ""},
        {"DBEdit64",
         "CODIGO_AGENTE_RECEBER_FRETE",
         "SpeedButton34",
         "SELECT R.codigo_representante \"Código\", R.razao_social \"Descrição\" FROM VORDA_FIN.REPRESENTANTE R, "
         "vorda_ven.v_entidade e WHERE e.id_entidade = R.id_entidade",
         1,
         "AC",
         {"VORDA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", ""},
         "NOME_AGENTE_RECEBER_FRETE",
         "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"DBEdit89",
         "SEQUENCIAL_ESPECIE_TIT_FRETE",
         "SpeedButton38",
         "SELECT sequencial_especie_titulo \"Código\", descricao \"Descrição\", codigo_especie \"Espécie\" FROM "
         "VORDA_FIN.ESPECIE_TITULO",
         1,
         "D0",
         {"VORDA_FIN.ESPECIE_TITULO", "DESCRICAO", "SEQUENCIAL_ESPECIE_TITULO", ""},
         "DESC_ESPECIE_COB_TIT_FRETE",
         ""},
        {"DBEdit58",
         "CATEGORIA_FRETE_SAIDA",
         "SpeedButton28",
         "SELECT c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\" FROM vorda_ven.categoria_pedido c "
         "WHERE c.ativa = 1",
         2,
         "D0",
         {"VORDA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", ""},
         "DESC_CATEGORIA_FRETE_SAIDA",
         ""},
        {"DBEdit21",
         "CFOP_FRETE_DE",
         "SpeedButton12",
         "select codigo_natureza_operacao \"Código\", nome \"Natureza Operação\"   from vorda_mat.natureza_operacao  "
         "ORDER BY nome",
         1,
         "D0",
         {"VORDA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao", ""},
         "DESC_NATUREZA_DE",
         ""},
        {"DBEdit22",
         "CFOP_FRETE_FE",
         "SpeedButton10",
         "select codigo_natureza_operacao \"Código\", nome \"Natureza Operação\"   from vorda_mat.natureza_operacao  "
         "ORDER BY nome",
         1,
         "D0",
         {"VORDA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao", ""},
         "DESC_NATUREZA_FE",
         ""},
        {"DBEdit24",
         "CFOP_NOTA_FRETE_DE",
         "SpeedButton13",
         "select codigo_natureza_operacao \"Código\", nome \"Natureza Operação\"   from vorda_mat.natureza_operacao  "
         "ORDER BY nome",
         1,
         "D0",
         {"VORDA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao", ""},
         "DESC_NATUREZA_DE_N",
         ""},
        {"DBEdit25",
         "CFOP_NOTA_FRETE_FE",
         "SpeedButton14",
         "select codigo_natureza_operacao \"Código\", nome \"Natureza Operação\"   from vorda_mat.natureza_operacao  "
         "ORDER BY nome",
         1,
         "D0",
         {"VORDA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao", ""},
         "DESC_NATUREZA_FE_N",
         ""},
        {"DBEdit36",
         "CODIGO_CATEGORIA_VIAGEM",
         "SpeedButton21",
         "SELECT codigo \"Código\", descricao \"Categoria\" FROM vorda_fro.categoria_viagem",
         2,
         "D",
         {"VORDA_FRO.CATEGORIA_VIAGEM", "DESCRICAO", "CODIGO", ""},
         "DESC_CATEGORIA_VIAGEM",
         ""},
        {"edtDespesaDescarga",
         "CODIGO_DESPESA_DESCARGA",
         "btnDespesaDescarga",
         "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM vorda_fro.tipo_despesa    WHERE "
         "tipo_despesa = 'C'     ORDER BY codigo_despesa         ",
         2,
         "X:SEQUENCIAL_TIPO_DESPESA_DESCAR",
         {"VORDA_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA", ""},
         "DESCRICAO_DESPESA_DESCARGA",
         ""},
        {"edtDespesaTaxaEntrega",
         "CODIGO_DESPESA_TAXA_ENTREGA",
         "btnDespesaTaxaEntrega",
         "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM vorda_fro.tipo_despesa    WHERE "
         "tipo_despesa = 'C'     ORDER BY codigo_despesa         ",
         2,
         "X:DESPESA_TAXA_ENTREGA",
         {"VORDA_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA", ""},
         "DESCRICAO_DESPESA_TAXA_ENTREGA",
         "Tipo Despesa Taxa Entrega inválido ou não cadastrado."},
        {"DBEdit75",
         "CODIGO_DESPESA",
         "B_TIPO_DESPESA",
         "SELECT codigo_despesa \"Código\", descricao \"Descrição\" FROM vorda_fro.tipo_despesa",
         2,
         "D:SEQUENCIAL_TIPO_DESPESA",
         {"VORDA_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA", ""},
         "DESCRICAO_DESPESA",
         ""},
        {"edtEmitente",
         "CODIGO_EMITENTE",
         "btnEmitente",
         "SELECT E.CODIGO_ENTIDADE \"Código\", E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\", E.FANTASIA \"Nome "
         "Fantasia\" FROM VORDA_VEN.V_ENTIDADE E, VORDA_VEN.TRANSPORTADORA TR WHERE E.ID_ENTIDADE = TR.ID_ENTIDADE AND "
         "TR.GERAR_CONHECIMENTO_TRANSPORTE = 1 ORDER BY E.NOME",
         3,
         "Q",
         {"VORDA_VEN.ENTIDADE E, VORDA_VEN.TRANSPORTADORA TR", "E.NOME", "E.CODIGO_ENTIDADE", kTransportadoraEmitente},
         "RAZAO_EMITENTE",
         "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         Emitente,
         Botao::Guardado},
        {"edtInstCobranca",
         "CODIGO_INSTRUCAO_COBRANCA",
         "btnInstCobranca",
         "SELECT codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM vorda_fin.instrucao_cobranca WHERE "
         "tipo_complemento = 'D' AND campo_modificacao = 'D' AND atualiza_titulo = 1 ORDER BY "
         "codigo_instrucao_cobranca DESC",
         3,
         "Q",
         {"VORDA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA", "CAMPO_MODIFICACAO = 'D'"},
         "DESC_INSTRUCAO_COBRANCA",
         "Instrução de Cobrança inválida ou não cadastrada.",
         InstrucaoDeCobranca,
         Botao::SemFoco},
        {"edtAutoTextoEmail",
         "ID_AUTO_TEXTO_LOGISTICA",
         "SpB_AutoTextoEmail",
         "SELECT ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO \"Assunto\" FROM "
         "VORDA.AUTO_TEXTO ATXT WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 5 ORDER BY ATXT.ID_AUTO_TEXTO",
         1,
         "Q",
         {"VORDA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", ""},
         "DESC_AUTO_TEXTO_EMAIL",
         "",
         AutoTextoDoFrete,
         Botao::Guardado},
        {"Edt_CategoriaEntradaFrete",
         "CATEGORIA_ENTRADA_FRETE",
         "SpB_CategoriaEntradaFrete",
         "SELECT Sequencial_Categoria_Entrada \"Código\"   ,   Descricao \"Descrição\"   FROM "
         "vorda_mat.Categoria_Nota_Entrada  WHERE ativa = 1  ORDER BY Descricao",
         2,
         "Q",
         {"VORDA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", ""},
         "DESCRICAO_CATEGORIA_FRETE",
         "",
         CategoriaDeEntrada},
        {"Edit_TipoDespesaComplemento",
         "CODIGO_DESPESA_FRETE",
         "SpB_TipoDespesaComplemento",
         "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM vorda_fro.tipo_despesa   ORDER BY "
         "codigo_despesa         ",
         2,
         "Q",
         {"VORDA_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA", ""},
         "DESCRICAO_DESPESA_FRETE",
         "",
         DespesaDeComplemento},
    };
    return codigos;
}

constexpr const char* kEmpresaDoTitulo = "A Empresa Local será a mesma do título";

void Escreve(EditorDePesquisa& e, const std::string& coluna, const db::Variant& valor)
{
    e.MainTable->Edit();
    e.MainTable->FieldByName(coluna).SetValue(valor);
}

void FocaSePuder(EditorDePesquisa& e, const std::string& nome)
{
    auto& controle = e.Find<ui::Control>(nome);
    if (controle.CanFocus()) controle.SetFocus();
}

std::string TextoDaEdicao(EditorDePesquisa& e, const CampoPesquisa& m)
{
    return std::string(text::Trim(e.Find<ui::Control>(m.edicao).Text()));
}

// A refused code: the warning, the columns cleared, the user back in the edit.
bool Recusa(EditorDePesquisa& e, const CampoPesquisa& m, const std::string& mensagem,
            std::initializer_list<const char*> colunas)
{
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    for (const char* coluna : colunas) Escreve(e, coluna, db::Variant());
    FocaSePuder(e, m.edicao);
    return false;
}

// The row of `sql` (lines of the statement) for the field's code, bound as a number.
std::unique_ptr<db::Query> LinhaDoCodigo(EditorDePesquisa& e, std::initializer_list<const char*> sql,
                                         const char* parametro, const db::Variant& codigo)
{
    auto consulta = std::make_unique<db::Query>(e.MainTable->GetDatabase());
    for (const char* linha : sql) consulta->SQL.Add(linha);
    consulta->ParamByName(parametro).SetAsFloat(codigo.AsFloat());
    consulta->Open();
    return consulta;
}

// The issuer of the company's CT-e is a carrier that issues transport documents; an unknown one
// only loses its name, an inactive one keeps the user in the edit.
bool Emitente(EditorDePesquisa& e, const CampoPesquisa& m)
{
    if (TextoDaEdicao(e, m).empty()) {
        Escreve(e, m.colunaDescricao, db::Variant());
        return true;
    }
    const db::Variant codigo = e.MainTable->FieldByName(m.coluna).Value();
    const db::Variant nome =
        frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, m.busca.condicao, codigo);
    if (nome.IsNull()) {
        Escreve(e, m.colunaDescricao, db::Variant());
        ui::MessageDlg("ATENÇÃO! Emitente não localizado, por favor verifique!", ui::mtWarning, ui::mbOK);
        FocaSePuder(e, m.edicao);
        return true;
    }
    Escreve(e, m.colunaDescricao, nome);
    const db::Variant entidade =
        frame_parametros::Busca(m.busca.tabela, "E.ID_ENTIDADE", m.busca.chave, m.busca.condicao, codigo);
    if (frame_parametros::EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsFloat()) != 0) return true;
    ui::MessageDlg(m.mensagem, ui::mtError, ui::mbOK);
    return false;
}

// An unknown instruction loses its description and brings the user back, but the exit completes.
bool InstrucaoDeCobranca(EditorDePesquisa& e, const CampoPesquisa& m)
{
    if (TextoDaEdicao(e, m).empty()) return true;
    const db::Variant descricao = frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave,
                                                          m.busca.condicao, e.MainTable->FieldByName(m.coluna).Value());
    if (!descricao.IsNull()) {
        Escreve(e, m.colunaDescricao, descricao);
        return true;
    }
    ui::MessageDlg(m.mensagem, ui::mtWarning, ui::mbOK);
    Escreve(e, m.colunaDescricao, db::Variant());
    FocaSePuder(e, m.edicao);
    return true;
}

constexpr int kProcessoLogistica = 5;

// The closing's e-mail is a text of the logistics notification process.
bool AutoTextoDoFrete(EditorDePesquisa& e, const CampoPesquisa& m)
{
    const db::Variant codigo = e.MainTable->FieldByName(m.coluna).Value();
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        Escreve(e, m.colunaDescricao, db::Variant());
        return true;
    }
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
    if (TextoDaEdicao(e, m).empty()) {
        Escreve(e, m.colunaDescricao, db::Variant());
        return true;
    }
    const auto categoria =
        LinhaDoCodigo(e,
                      {"SELECT T.SEQUENCIAL_CATEGORIA_ENTRADA   ", "    ,  T.DESCRICAO                      ",
                       "    ,  NVL(T.ATIVA,0) ATIVA              ", "  FROM VORDA_MAT.CATEGORIA_NOTA_ENTRADA T ",
                       " WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"},
                      "SEQUENCIAL_CATEGORIA_ENTRADA", e.MainTable->FieldByName(m.coluna).Value());
    if (categoria->IsEmpty())
        return Recusa(e, m, e.Find<ui::Label>("Lbl_CategoriaEntrada").Caption() + " inválida ou não cadastrada.",
                      {"DESCRICAO_CATEGORIA_FRETE"});
    Escreve(e, m.colunaDescricao, categoria->FieldByName("DESCRICAO").Value());
    return true;
}

// The complement's expense may be of any type; its key follows the code.
bool DespesaDeComplemento(EditorDePesquisa& e, const CampoPesquisa& m)
{
    if (TextoDaEdicao(e, m).empty()) {
        Escreve(e, "DESCRICAO_DESPESA_FRETE", db::Variant());
        Escreve(e, "TIPO_DESPESA_COMPLEMENTO", db::Variant());
        return true;
    }
    const auto despesa =
        LinhaDoCodigo(e,
                      {"SELECT T.SEQUENCIAL_TIPO_DESPESA        ", "    ,  T.DESCRICAO                      ",
                       "    ,  T.TIPO_DESPESA                   ", "  FROM VORDA_FRO.TIPO_DESPESA T         ",
                       " WHERE T.CODIGO_DESPESA = :CODIGO_DESPESA"},
                      "CODIGO_DESPESA", e.MainTable->FieldByName(m.coluna).Value());
    if (despesa->IsEmpty())
        return Recusa(
            e, m, "Tipo " + e.Find<ui::Label>("Lbl_TipoDespesaComplemento").Caption() + " inválido ou não cadastrado.",
            {"DESCRICAO_DESPESA_FRETE", "TIPO_DESPESA_COMPLEMENTO"});
    Escreve(e, "DESCRICAO_DESPESA_FRETE", despesa->FieldByName("DESCRICAO").Value());
    Escreve(e, "TIPO_DESPESA_COMPLEMENTO", despesa->FieldByName("SEQUENCIAL_TIPO_DESPESA").Value());
    return true;
}

CampoPesquisa MembroFrete(const CodigoDoFrete& c)
{
    CampoPesquisa m;
    m.edicao = c.edicao;
    m.coluna = c.coluna;
    m.botao = c.botao;
    m.pesquisa = c.pesquisa;
    m.colunaBusca = 2;
    m.operador = c.operador;
    m.busca = c.busca;
    m.colunaDescricao = c.descricao;
    m.mensagem = c.mensagem;
    m.propria = c.propria;
    if (c.comportamento == Botao::Guardado) {
        m.cliqueGuardado = m.f3Guardado = true;
        const std::string edicao = c.edicao;
        m.depoisDaPesquisa = [edicao](EditorDePesquisa& e) { FocaSePuder(e, edicao); };
    }
    m.focaEdicao = c.comportamento != Botao::SemFoco;
    const std::string saida = c.saida;
    if (saida == "Q") {
        m.saida = SaidaPesquisa::Q;
    } else if (saida.rfind("D:", 0) == 0) {
        const std::string sequencia = saida.substr(2);
        m.depois = [sequencia](EditorDePesquisa& e, const CampoPesquisa& membro) {
            const db::Variant codigo = e.MainTable->FieldByName(membro.coluna).Value();
            Escreve(e, sequencia,
                    codigo.IsNull()
                        ? db::Variant()
                        : frame_parametros::Busca(membro.busca.tabela, sequencia, membro.busca.chave, "", codigo));
        };
    } else if (saida == "D0") {
        m.nuloMantemDescricao = true;
    } else if (saida == "A" || saida == "AC") {
        m.saida = SaidaPesquisa::A;
        m.nuloMantemDescricao = true;
        m.colunaEntidade = "ID_ENTIDADE";
        m.entidadePeloCodigo = saida == "AC";
    } else if (saida == "EL") {
        m.saida = SaidaPesquisa::Q;
        m.propria = [](EditorDePesquisa& e, const CampoPesquisa& membro) {
            db::DataSet& linha = *e.MainTable;
            if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
            const db::Field& codigo = linha.FieldByName(membro.coluna);
            linha.FieldByName(membro.colunaDescricao)
                .SetValue(codigo.IsNull() ? db::Variant::String(kEmpresaDoTitulo)
                                          : frame_parametros::Busca(membro.busca.tabela, membro.busca.descricao,
                                                                    membro.busca.chave, "", codigo.Value()));
            return true;
        };
    } else if (saida.rfind("X:", 0) == 0) {
        const std::string sequencia = saida.substr(2);
        m.saida = SaidaPesquisa::Q;
        m.propria = [sequencia](EditorDePesquisa& e, const CampoPesquisa& membro) {
            return DespesaDeCredito(e, membro, sequencia);
        };
    }
    return m;
}

void HabilitaAoLado(T& e, const char* edicao, std::initializer_list<const char*> seguidores, bool Habilita)
{
    auto& controle = e.Controle<ui::Control>(edicao);
    controle.SetEnabled(Habilita);
    controle.SetColor(Habilita ? ui::colors::Window : ui::colors::BtnFace);
    for (const char* nome : seguidores) e.Controle<ui::Control>(nome).SetEnabled(controle.Enabled());
}

// The CT-e settings exist only for a company that issues CT-e.
void Cte(T& e)
{
    e.Controle<ui::Control>("GroupBox25").SetEnabled(e.Controle<ui::DBCheckBox>("DBCheckBox57").Checked());
}

}  // namespace

std::vector<CampoPesquisa> CamposPesquisaFrete()
{
    std::vector<CampoPesquisa> membros;
    for (const CodigoDoFrete& c : CodigosDoFrete()) membros.push_back(MembroFrete(c));
    return membros;
}

void PublicaFrete(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("DBCheckBox57Click", [](T& e, ui::Component*) {
        if (e.MainTable) Cte(e);
    });
    p.DataHandler<T, ui::Component*>("ckbCalcularTaxaEntregaSetorClick", [](T& e, ui::Component*) {
        if (e.MainTable)
            e.HabilitaDespesaTaxaEntrega(e.Controle<ui::DBCheckBox>("ckbCalcularTaxaEntregaSetor").Checked());
    });
    p.DataHandler<T, ui::Component*>("CkB_ValidarFretePrevRealizadoClick", [](T& e, ui::Component*) {
        HabilitaValidacaoFretePrevisto(e, e.Controle<ui::DBCheckBox>("CkB_ValidarFretePrevRealizado").Checked());
    });
}

// The entry category and the complement's expense of the predicted-against-actual check, and its
// approval switch, are open only while the check is on; nothing is cleared.
void HabilitaValidacaoFretePrevisto(TF_ParametrosVendaDetalhe& e, bool Habilita)
{
    HabilitaAoLado(e, "Edt_CategoriaEntradaFrete", {"SpB_CategoriaEntradaFrete", "Txt_CategoriaEntradaFrete"},
                   Habilita);
    HabilitaAoLado(e, "Edit_TipoDespesaComplemento",
                   {"SpB_TipoDespesaComplemento", "Txt_TipoDespesaComplemento", "CkB_AprovarFreteDivergente"},
                   Habilita);
}

// Show step 18: with a unified chart the freight commitments are accounts.
void RotulosDoPlanoDeContasDoFrete(TF_ParametrosVendaDetalhe& e)
{
    const bool contas = e.plano_contas_unificado != 0;
    e.Controle<ui::Label>("Label35").SetCaption(contas ? "Conta Contábil" : "Empenho");
    e.Controle<ui::Label>("Label65").SetCaption(contas ? "Conta Contábil Dentro do Estado"
                                                       : "Empenho Dentro do Estado");
    e.Controle<ui::Label>("Label66").SetCaption(contas ? "Conta Contábil Fora do Estado" : "Empenho Fora do Estado");
}

// Show steps 6 and 8: the CT-e group follows its switch; the CTRC pages open on their first sheet.
void MostraFrete(TF_ParametrosVendaDetalhe& e)
{
    Cte(e);
    e.Controle<ui::PageControl>("PageControl2").SetActivePage(&e.Controle<ui::TabSheet>("tsEntradasCtrc"));
}

}  // namespace vorda::parametros_venda
