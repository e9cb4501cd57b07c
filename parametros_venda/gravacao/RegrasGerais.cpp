// The general rules of a company row's save, steps 1 to 45, in their order.
#include <string>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/gravacao/PassosDaGravacao.h"
#include "platform/db/Query.h"
#include "platform/db/datasets/DataSet.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace vorda::parametros_venda {

namespace {

using frame_parametros::Busca;

// Text made only of spaces counts as empty, because the test is made after trimming.
bool VazioGerais(const std::string& texto)
{
    return text::Trim(texto).empty();
}

// ---- Steps 1 to 13

void DiasDoRomaneio(Gravacao& g)
{
    // The number of days matters only while the limit is switched on: Null, 0 and -1 are then
    // refused and 1 is the smallest whole number accepted. With the flag off, whatever is stored
    // passes.
    if (g.Numero("LIMITA_DATA_ROMANEIO") == 1 && (g.Nulo("DIAS_DATA_ROMANEIO") || g.Numero("DIAS_DATA_ROMANEIO") <= 0))
        RecusaComErro(g, "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0");
}

void HorasNulasDosJobs(Gravacao& g)
{
    // Only a Null hour becomes 0; an hour already stored is kept, so running the step again
    // changes nothing.
    for (const char* coluna : {"HR_EXECUCAO_MAIOR_ACUMULO", "HORA_BLOQUEIO_INATIVIDADE"})
        if (g.Nulo(coluna)) g.Define(coluna, db::Variant::Double(0));
}

void RotinaPadraoDeInadimplencia(Gravacao& g)
{
    // The default fills a gap and never replaces a routine already chosen. With automatic blocking
    // off, the column may stay Null.
    if (g.Numero("PROCESSA_BLOQUEIO_AUTOMATICO") == 1 && g.Nulo("ROTINA_BLOQUEIO_INADIMPLENCIA"))
        g.Define("ROTINA_BLOQUEIO_INADIMPLENCIA", db::Variant::String("VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
}

// Shared by steps 4 and 5, which differ only in column and message. Both ends of the range belong
// to it: 919 and 970 are refused, 920 and 969 pass.
void SerieDoProdutorRural(Gravacao& g, const char* coluna, const char* mensagem)
{
    // The series is optional, so blank text leaves before the range test and is not judged as a
    // number.
    if (VazioGerais(g.Texto(coluna))) return;
    const double serie = g.Numero(coluna);
    if (serie < 920 || serie > 969) RecusaComErro(g, mensagem);
}

void SerieDeEntradaDoProdutorRural(Gravacao& g)
{
    SerieDoProdutorRural(
        g, "SERIE_NFE_ENT_PRODUTOR_RURAL",
        "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!");
}

void SerieDeSaidaDoProdutorRural(Gravacao& g)
{
    SerieDoProdutorRural(
        g, "SERIE_NFE_SAI_PRODUTOR_RURAL",
        "Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!");
}

// Both periods are required once blocking for inactivity is on. They are tested one after the
// other, so a row missing both is refused first for the days unblocked.
void PrazosDaInatividade(Gravacao& g)
{
    if (g.Numero("PROCESSA_BLOQUEIO_INATIVIDADE") != 1) return;
    if (g.Nulo("QUANTIDADE_DIAS_DESBLOQUEADO"))
        RecusaComErro(g,
                      "Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio Cliente");
    if (g.Nulo("ULTIMA_COMPRA_REALIZADA"))
        RecusaComErro(
            g,
            "Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" na aba Bloqueio / Desbloqueio Cliente");
}

// No flag governs this step or the next one: a Null in either column refuses the save whatever the
// other settings are.
void TipoBaixaDoCancelamento(Gravacao& g)
{
    if (g.Nulo("CODIGO_BAIXA_CANCELAMENTO_NOTA"))
        RecusaComErro(g, "É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!");
}

void InstrucaoDoCancelamento(Gravacao& g)
{
    if (g.Nulo("CODIGO_INSTRUCAO_CANCELAMENTO"))
        RecusaComErro(g, "É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!");
}

// Null is stored as 0 here, while a value the user chose stays as it is.
void LinhaDeProdutoDoPedidoWeb(Gravacao& g)
{
    if (g.Nulo("VALIDA_LINHA_PROD_PEDIDO_WEB")) g.Define("VALIDA_LINHA_PROD_PEDIDO_WEB", db::Variant::Double(0));
}

void TrechoDoConsumidorFinal(Gravacao& g)
{
    // The validation shows its own warning before it returns false, so the refusal carries no
    // message; another one would show the user two dialogs for one problem.
    if (!g.lista.ValidaTrechoConsumidorFinal()) RecusaSemMensagem(g);
}

void LoteEValidadeDaRecepcao(Gravacao& g)
{
    // Something that is not used cannot be mandatory: switching off the use of lots forces their
    // obligation to 0 even if it was 1. With the use switched on, the obligation keeps its value.
    // The expiry date follows the same rule separately.
    if (g.Numero("UTILIZA_NUMERO_LOTE_RECEPCAO") == 0) g.Define("OBRIGA_NUMERO_LOTE_RECEPCAO", db::Variant::Double(0));
    if (g.Numero("UTILIZA_DATA_VALIDADE_RECEPCAO") == 0)
        g.Define("OBRIGA_DATA_VALIDADE_RECEPCAO", db::Variant::Double(0));
}

// A category that a new row brings or an edit changes must be active; an unchanged one is not
// tested again.
void CategoriaAlterada(Gravacao& g, const char* coluna, const char* edit)
{
    // On insertion the first operand settles the test, so the previous value is not consulted for
    // a new row. On an edit the two values are compared as text.
    const bool alterada = g.Inserindo() || g.Valor(coluna).AsString() != g.ValorAnterior(coluna).AsString();
    if (alterada && !frame_parametros::CategoriaAtiva(g.Numero(coluna))) RecusaSemMensagem(g, {{}, edit});
}

void CategoriaDeFreteDeSaida(Gravacao& g)
{
    CategoriaAlterada(g, "CATEGORIA_FRETE_SAIDA", "DBEdit58");
}

void CategoriaDeTransferencia(Gravacao& g)
{
    CategoriaAlterada(g, "CATEGORIA_TRANSFERENCIA", "DBEdit57");
}

// ---- Steps 14 to 17

void NomeDaEmpresa(Gravacao& g)
{
    db::Query& empresas = *g.editor.Q_Empresa;
    // The query belongs to the editor and is opened only when closed, so the step reuses rows
    // already loaded. Locate moves its current record.
    if (!empresas.Active()) empresas.Open();
    // The name is copied only when the company is found; otherwise RAZAO_SOCIAL keeps what it had.
    if (empresas.Locate("codigo_empresa", g.Valor("CODIGO_EMPRESA")))
        g.Define("RAZAO_SOCIAL", empresas.FieldByName("nome").Value());
}

// A code typed in the editor becomes the key it names. A code that names nothing is refused:
// storing Null would silently drop the setting.
struct CodigoParaChave {
    // The first two members are columns of the row being saved: the code as typed, and the key
    // derived from it.
    const char* codigo;
    const char* chave;
    const char* tabela;
    // These two are columns of the table searched: the one whose value is taken, and the one
    // compared with the typed code.
    const char* resultado;
    const char* colunaDoCodigo;
    // Used only when the code is unknown: the field's name goes into the message and the control's
    // name into the focus of the refusal.
    const char* campo;
    const char* edit;
};

// Turns one typed code into a stored key. For the first entry of kSituacoes, a code "12" is
// searched in codigo_situacao of vorda_fin.situacao_cliente, and the sequencial_situacao_cliente
// found there is written to situacao_cliente_auto_bloqueio.
void ChaveDoCodigo(Gravacao& g, const CodigoParaChave& c)
{
    const std::string codigo = g.Texto(c.codigo);
    if (VazioGerais(codigo)) {
        // Erasing the code must also erase the key, or the row would keep a setting that the
        // screen no longer shows.
        g.Limpa({c.chave});
        return;
    }
    const db::Variant chave = Busca(c.tabela, c.resultado, c.colunaDoCodigo, "", db::Variant::String(codigo));
    // The Define below relies on this refusal not returning; if it did, the Null would be stored
    // after all.
    if (chave.IsNull()) RecusaComAviso(g, "Código " + codigo + " não cadastrado: " + c.campo + ".", {{}, c.edit});
    g.Define(c.chave, chave);
}

// All four codes are looked up in the same table and differ only in the pair of row columns. The
// order here is the order of the checks, so it decides which unknown code is reported first.
const CodigoParaChave kSituacoes[] = {
    {"codigo_situacao", "situacao_cliente_auto_bloqueio", "vorda_fin.situacao_cliente", "sequencial_situacao_cliente",
     "codigo_situacao", "Situação do Cliente no Bloqueio Automático", "DBEdit3"},
    {"codigo_situacao_desbloqueio", "situacao_cliente_desbloqueado", "vorda_fin.situacao_cliente",
     "sequencial_situacao_cliente", "codigo_situacao", "Situação do Cliente Desbloqueado", "DBEdit8"},
    {"codigo_situacao_inativo", "situacao_cliente_inativo", "vorda_fin.situacao_cliente", "sequencial_situacao_cliente",
     "codigo_situacao", "Situação do Cliente Inativo", "DBEdit56"},
    {"cod_sit_cli_precad", "situacao_cliente_precadastrado", "vorda_fin.situacao_cliente",
     "sequencial_situacao_cliente", "codigo_situacao", "Situação do Cliente Pré-Cadastrado", "DBEdit83"},
};

// Three entries resolve species of title and one resolves an accounting account. CONTA is the name
// both of the row's column and of the column searched, so it appears twice in that entry.
const CodigoParaChave kEspeciesEContas[] = {
    {"CODIGO_ESPECIE", "ESPECIE_TITULO_ICMS", "VORDA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE",
     "Espécie Título ICMS", "DBEdit17"},
    {"CODIGO_ESPECIE_ANT", "especie_titulo_icmsst_ant", "VORDA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
     "CODIGO_ESPECIE", "Espécie Título ICMS-ST Antecipado", "DBEdit87"},
    {"CONTA", "conta_contabil_icmsst_ant", "vorda_fis.conta_contabil", "CODIGO_CONTA_CONTABIL", "CONTA",
     "Conta Contábil ICMS-ST Antecipado", "DBEdit85"},
    {"CODIGO_ESPECIE_MEIA_NOTA", "ESPECIE_TITULO_MEIA_NOTA", "VORDA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
     "CODIGO_ESPECIE", "Espécie Título Meia Nota", "DBVerticalGrid_Faturamento"},
};

// ID_CATEGORIA_VIAGEM is written twice on purpose: first as the row's column that receives the
// key, then as the column read from the category table.
const CodigoParaChave kCategoriaDeViagem = {"CODIGO_CATEGORIA_VIAGEM",
                                            "ID_CATEGORIA_VIAGEM",
                                            "VORDA_FRO.CATEGORIA_VIAGEM",
                                            "ID_CATEGORIA_VIAGEM",
                                            "CODIGO",
                                            "Categoria Viagem",
                                            "DBEdit36"};

void SituacoesDoCliente(Gravacao& g)
{
    for (const CodigoParaChave& c : kSituacoes) ChaveDoCodigo(g, c);
}

void PermissaoDeTipoDeAgente(Gravacao& g)
{
    db::Query& permissoes = *g.editor.Q_Permissao_Agente;
    // The query is closed before the parameter is set and opened again afterwards, so the answer
    // is for this row's company and not for one loaded earlier.
    permissoes.Close();
    permissoes.ParamByName("id_parametro").SetAsFloat(g.Empresa());
    permissoes.Open();
    // The flag is derived from the permission rows and not typed: no row gives 0, one or more give
    // 1. Whatever the column held before is overwritten.
    g.Define("visualizar_tipo_agente", db::Variant::Double(permissoes.IsEmpty() ? 0 : 1));
}

void EspeciesEContaDoIcms(Gravacao& g)
{
    for (const CodigoParaChave& c : kEspeciesEContas) ChaveDoCodigo(g, c);
}

// ---- Steps 18 to 23

constexpr const char* kGrupoIcmsStIncompleto =
    "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver preenchido, os "
    "demais também deverão conter valores! ";

// An active cost object that the account's apportionment table allows.
bool ObjetoDeCustoPermitido(Gravacao& g, const char* comentario, double conta, const db::Variant& objeto)
{
    // A row comes back only if the object is active and is also linked to the account. An active
    // object without that link, or a linked one that is inactive, yields false. The comentario
    // argument only labels the SQL text.
    Comando consulta(
        g, {std::string("SELECT ") + comentario +
                " O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\" FROM VORDA_GER.OBJETO_CUSTO "
                "O WHERE O.ATIVO = 1 ",
            "   AND EXISTS (SELECT 1 FROM vorda_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo "
            "= o.codigo_objeto_custo ",
            "                  AND co.codigo_conta_contabil = :codigo_conta_contabil)",
            "   AND O.codigo_objeto_custo = :codigo_objeto_custo"});
    consulta.Numero("codigo_conta_contabil", conta);
    // A Null object is bound as Null instead of being converted to a number. In SQL an equality
    // with NULL is not true, so no row matches and a missing object counts as not permitted.
    if (objeto.IsNull())
        consulta.Valor("codigo_objeto_custo", objeto);
    else
        consulta.Numero("codigo_objeto_custo", objeto.AsFloat());
    return consulta.TemLinha();
}

void BaixaDaDevolucao(Gravacao& g)
{
    // The settlement type is required only while returns abate titles; without that option a Null
    // is accepted.
    if (g.Numero("ABATIMENTO_TITULO_DEVOLUCAO") == 1 && g.Nulo("CODIGO_BAIXA_DEVOLUCAO"))
        RecusaComErro(g, "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!",
                      {{}, "DBEdit23"});
}

void GrupoDoIcmsStAntecipado(Gravacao& g)
{
    // Numbers count as unfilled when they are zero or negative, so a row with 0, 0 and an empty
    // species code passes as an unused group.
    const bool nenhum =
        g.Numero("EMPRESA_LOCAL_ICMSST_ANT") <= 0 && g.Numero("CONTA") <= 0 && g.Texto("CODIGO_ESPECIE_ANT").empty();
    const bool todos =
        !g.Nulo("EMPRESA_LOCAL_ICMSST_ANT") && !g.Nulo("CONTA") && !g.Texto("CODIGO_ESPECIE_ANT").empty();
    if (!nenhum && !todos) RecusaComErro(g, kGrupoIcmsStIncompleto);
}

void ObjetoDeCustoDoEmpenhoSt(Gravacao& g)
{
    // Covers companies whose chart of accounts is not unified: as soon as there is an account, the
    // cost object joins the group of step 19. The unified case belongs to step 21, which asks the
    // account itself whether it needs an object.
    if (g.editor.plano_contas_unificado == 0 && !g.Nulo("CONTA") && g.Nulo("OBJETO_CUSTO_ICMSST_ANT"))
        RecusaComErro(g, kGrupoIcmsStIncompleto);
}

void ObjetoDeCustoDaContaSt(Gravacao& g)
{
    db::Query& conta = *g.editor.Q_ContaContabilAnt;
    // Active is tested first so that the emptiness test further along is not made on a closed
    // query. Without a unified chart or an account row there is nothing to check.
    if (!conta.Active() || g.editor.plano_contas_unificado != 1 || conta.IsEmpty()) return;
    // An account with a cost centre only demands that some object be informed; whether that object
    // suits the account is the next test's concern.
    if (conta.FieldByName("possui_centro_custo").AsFloat() == 1 && !g.Nulo("CONTA") &&
        g.Nulo("OBJETO_CUSTO_ICMSST_ANT"))
        RecusaComErro(g,
                      "É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de "
                      "ICMS-ST Antecipado! ");
    // An account with possui_centro_custo 0 and possui_objeto_custo 1 skips the test above, but a
    // Null object is still refused here, because ObjetoDeCustoPermitido finds no row for it.
    if (conta.FieldByName("possui_objeto_custo").AsFloat() >= 1 && !g.Nulo("CONTA") &&
        !ObjetoDeCustoPermitido(g, "/*PRG# 4511*/", conta.FieldByName("codigo_conta_contabil").AsFloat(),
                                g.Valor("OBJETO_CUSTO_ICMSST_ANT")))
        RecusaComErro(g,
                      "Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não "
                      "permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
}

void CategoriaDeViagem(Gravacao& g)
{
    ChaveDoCodigo(g, kCategoriaDeViagem);
}

void CategoriaDeSaidaDeTransferencia(Gravacao& g)
{
    // The category is optional, so a Null one ends the step.
    if (g.Nulo("CATEGORIA_TRANSFERENCIA")) return;
    // Step 13 asks whether a changed category is active; this query asks whether its operation is
    // 'R', and does so even when the category was not changed.
    Comando consulta(g, {" SELECT /*PRG #4511*/ C.SEQUENCIAL_CATEGORIA_PEDIDO \"CÓDIGO\" ",
                         "   FROM VORDA_VEN.CATEGORIA_PEDIDO C                        ",
                         "  WHERE C.OPERACAO = 'R'                                  ",
                         "    AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO "});
    consulta.Numero("SEQUENCIAL_CATEGORIA_PEDIDO", g.Numero("CATEGORIA_TRANSFERENCIA"));
    if (!consulta.TemLinha()) RecusaComErro(g, "Categoria de Saída de Transferência inválida! ");
}

// ---- Step 24, the accounting checks of a unified chart of accounts

bool ContaFinanceiraAtiva(Gravacao& g, double empenho)
{
    // The account must be active and also marked as financial. A code that does not exist and one
    // that fails either condition give the same false, which is why the messages speak of both
    // causes.
    Comando consulta(g, {" SELECT /*PRG #4511*/ E.CODIGO_EMPENHO ", "   FROM VORDA_GER.EMPENHO E ",
                         "  WHERE E.ATIVO                   = 1 ", "    AND E.TIPO_EMPENHO_FINANCEIRO = 1 ",
                         "    AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO "});
    consulta.Numero("CODIGO_EMPENHO", empenho);
    return consulta.TemLinha();
}

bool CategoriaDeEntradaAtiva(Gravacao& g, double categoria)
{
    Comando consulta(g, {" SELECT /*PRG #4511*/ ATIVA ", "   FROM VORDA_MAT.CATEGORIA_NOTA_ENTRADA  ",
                         "  WHERE SEQUENCIAL_CATEGORIA_ENTRADA         = :SEQUENCIAL_CATEGORIA_ENTRADA "});
    consulta.Numero("SEQUENCIAL_CATEGORIA_ENTRADA", categoria);
    // A category that does not exist is treated as inactive, and leaving here avoids reading a
    // column when there is no row.
    if (!consulta.TemLinha()) return false;
    const db::Variant ativa = consulta.Coluna("ATIVA");
    // A Null ATIVA counts as inactive; any number other than 0 counts as active.
    return !ativa.IsNull() && ativa.AsFloat() != 0;
}

// Ties a column of the row to the test its value must pass. The function pointer lets one loop
// handle both financial accounts and entry categories.
struct ContaDaEmpresa {
    const char* coluna;
    bool (*ativa)(Gravacao&, double);
    const char* mensagem;
};

constexpr const char* kContaDoReceberDeFrete =
    "Conta Contábil para o Titulo a Receber de Frete inválida ou não visível no Módulo Financeiro! É necessário "
    "configurá-la no cadastro de Plano de Contas! ";

// The entries are tested from top to bottom, so their order decides which problem is reported
// first. A further column needs only an entry here, provided its test takes the row's number and
// returns true for a valid value.
const ContaDaEmpresa kContas[] = {
    {"EMPENHO_ICMS", ContaFinanceiraAtiva,
     "Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano "
     "de Contas! "},
    {"CATEGORIA_FRETE_VENDA", CategoriaDeEntradaAtiva, "Categoria de Entrada de venda não está ativa! "},
    {"CATEGORIA_FRETE_TRANSFERENCIA", CategoriaDeEntradaAtiva,
     "Categoria de Entrada de transferência não está ativa! "},
    {"CATEGORIA_ENTRADA", CategoriaDeEntradaAtiva, "Categoria de Entrada não está ativa! "},
    {"EMPENHO_FRETE", ContaFinanceiraAtiva,
     "Conta Contábil Frete inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
     "Plano "
     "de Contas! "},
    {"EMPENHO_RECEBER_DE_FRETE", ContaFinanceiraAtiva, kContaDoReceberDeFrete},
    {"EMPENHO_RECEBER_FE_FRETE", ContaFinanceiraAtiva, kContaDoReceberDeFrete},
};

void ContasDoPlanoUnificado(Gravacao& g)
{
    if (g.editor.plano_contas_unificado != 1) return;
    // This call with the ICMS account comes before Q_ContaContabil is read below; keep the two in
    // this order.
    g.editor.verifica_conta_contabil(g.Numero("EMPENHO_ICMS"));
    db::Query& conta = *g.editor.Q_ContaContabil;
    // An empty query skips only the cost object test, since the loop below still checks
    // EMPENHO_ICMS. When the account has objects, a Null OBJETO_CUSTO_ICMS is refused as not
    // permitted.
    if (!conta.IsEmpty() && conta.FieldByName("possui_objeto_custo").AsFloat() >= 1 &&
        !ObjetoDeCustoPermitido(g, "/*PRG #4511*/", conta.FieldByName("codigo_conta_contabil").AsFloat(),
                                g.Valor("OBJETO_CUSTO_ICMS")))
        RecusaComErro(g, "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    // Null columns are skipped before their test runs, so each of these accounts and categories is
    // optional but must be valid once informed.
    for (const ContaDaEmpresa& c : kContas)
        if (!g.Nulo(c.coluna) && !c.ativa(g, g.Numero(c.coluna))) RecusaComErro(g, c.mensagem);
}

// ---- Steps 25 to 38

void NumerosDasTabelasDePreco(Gravacao& g)
{
    // The step itself writes no column and makes no refusal; it only hands the editor the company
    // and whether decentralised prices are on, which is true for exactly 1.
    g.editor.ExisteInconsistenciaNumeroTabela(g.Numero("Tabela_Preco_Descentralizada") == 1, g.Empresa());
}

// Makes one column mandatory while a flag is 1. Only Null counts as missing, so a stored 0
// satisfies it.
void ExigeQuando(Gravacao& g, const char* chave, const char* exigido, const char* mensagem)
{
    if (g.Numero(chave) == 1 && g.Nulo(exigido)) RecusaComErro(g, mensagem);
}

void MovimentoDaArmazenagem(Gravacao& g)
{
    ExigeQuando(
        g, "UTILIZA_REMESSA_ARMAZENAGEM", "TIPO_MOV_ARMAZENAGEM",
        "A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque corretamente ! ");
}

void AlmoxarifadoDaImportacao(Gravacao& g)
{
    ExigeQuando(g, "GERA_ESTOQUE_IMPORTACAO_NOTA", "ALMOXARIFADO_ESTOQUE_NOTA",
                "É necessário informar o Almoxarifado corretamente na \"Aba Importação Nota Saída\" ! ");
}

// Depends on the same flag as step 27 but stays a separate step, so that the warehouse and the
// movement type each have their own message.
void MovimentoDaImportacao(Gravacao& g)
{
    ExigeQuando(g, "GERA_ESTOQUE_IMPORTACAO_NOTA", "TIPO_MOVIMENTACAO_IMPORTACAO",
                "É necessário informar o Tipo de Movimentação corretamente na \"Aba Importação Nota Saída\" ! ");
}

void LimiteDeQuebraDePeso(Gravacao& g)
{
    // Emptiness is judged on the text without trimming, and an empty limit is saved as 0.
    if (g.Texto("LIMITE_QUEBRA_PESO").empty()) g.Define("LIMITE_QUEBRA_PESO", db::Variant::Double(0));
}

// A species that names nothing stores Null.
void EspecieDoEstornoDeComissao(Gravacao& g)
{
    if (g.Nulo("codigo_especie_credito")) {
        // Without a code the key is cleared too, so an earlier species does not survive the
        // removal of its code.
        g.Limpa({"ESPECIE_COMISSAO_CANCELAMENTO"});
        return;
    }
    const db::Variant especie = Busca("vorda_fin.especie_comissao", "SEQUENCIAL_ESPECIE_COMISSAO", "codigo_especie", "",
                                      g.Valor("codigo_especie_credito"));
    // Null is separated before the conversion so that it is stored as Null and not as some number;
    // a key that was found is stored as a Double.
    g.Define("ESPECIE_COMISSAO_CANCELAMENTO",
             especie.IsNull() ? especie : db::Variant::Double(TF_ParametrosVenda::ConverteVariantNumero(especie)));
}

// Reads the species that step 30 has just set, so it must run after it. An unknown species code
// becomes Null there and is refused here if a payable occurrence is informed.
void EstornoDoContaCorrenteAgente(Gravacao& g)
{
    if (!g.Nulo("OCORRENCIA_PAGAR_CANCELAMENTO") && g.Nulo("ESPECIE_COMISSAO_CANCELAMENTO"))
        RecusaComErro(
            g,
            "Não foi configurado a espécie de estorno do conta corrente agente para os casos de devolução com "
            "titulo a pagar! ");
}

// A FROM list of two tables that must be used together with kEmitenteTransportador, which joins
// them; without that condition every entity would be paired with every carrier. Both tables have
// ID_ENTIDADE, hence the aliases.
constexpr const char* kEmitentes = "VORDA_VEN.ENTIDADE E, VORDA_VEN.TRANSPORTADORA TR";
constexpr const char* kEmitenteTransportador =
    "E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1";

// Translates the issuer's code into an entity id, accepting only carriers that generate transport
// documents. An entity that exists but is not such a carrier is reported as not found.
void EmitenteDoConhecimento(Gravacao& g)
{
    if (g.Nulo("CODIGO_EMITENTE")) return;
    const db::Variant id =
        Busca(kEmitentes, "E.ID_ENTIDADE", "E.CODIGO_ENTIDADE", kEmitenteTransportador, g.Valor("CODIGO_EMITENTE"));
    if (id.IsNull()) {
        // With the cursor already in the field, the save is refused without a message; otherwise
        // the warning is shown and the field receives the focus. The code counts on each refusal
        // ending the step, or both would happen and a Null id would be stored.
        if (g.TemFoco("edtEmitente")) RecusaSemMensagem(g);
        RecusaComAviso(g, "ATENÇÃO! Emitente não localizado, por favor verifique!", {{}, "edtEmitente"});
    }
    g.Define("EMITENTE_ID_ENTIDADE", id);
}

// Common to steps 33 and 34. The column supplies the layout tested; the control serves three
// purposes: deciding whether to stay silent, supplying the text quoted in the warning, and
// receiving the focus.
void LayoutDaRecepcao(Gravacao& g, const char* coluna, const char* edit, const char* nome)
{
    // A Null layout is accepted, and any answer other than 0 means active.
    if (g.Nulo(coluna) || frame_parametros::LayoutAtivo(g.Numero(coluna)) != 0) return;
    if (g.TemFoco(edit)) RecusaSemMensagem(g);
    RecusaComAviso(g,
                   std::string("O \"") + nome + "\" (" + g.TextoDoControle(edit) +
                       ") da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! ",
                   {{}, edit});
}

void LayoutDaTesteira(Gravacao& g)
{
    LayoutDaRecepcao(g, "ID_LAYOUT_TESTEIRA_RECEPCAO", "dbLayoutTesteira", "Layout Testeira");
}

void LayoutDoTendal(Gravacao& g)
{
    LayoutDaRecepcao(g, "ID_LAYOUT_TENDAL_RECEPCAO", "dbLayoutTendal", "Layout Tendal");
}

// Follows the same rule as LayoutDaRecepcao, but the field is a line of a grid. The warning
// therefore quotes the row's value instead of a control's text, and the focus names the page, the
// grid and the line.
void LayoutDaEtiquetaDoCliente(Gravacao& g)
{
    if (g.Nulo("LAYOUT_ETQ_CLIENTE_EXPEDICAO") ||
        frame_parametros::LayoutAtivo(g.Numero("LAYOUT_ETQ_CLIENTE_EXPEDICAO")) != 0)
        return;
    if (g.TemFoco("cxDBVerticalGrid1")) RecusaSemMensagem(g);
    RecusaComAviso(g,
                   "O \"Layout Etiqueta\" (" + g.Texto("LAYOUT_ETQ_CLIENTE_EXPEDICAO") +
                       ") da aba \"Expedição\" encontra-se inativo! Por favor, verifique! ",
                   {{"TabSheetExp"}, "cxDBVerticalGrid1", "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO"});
}

void EtiquetaDePesagemDePallet(Gravacao& g)
{
    // The label layout becomes mandatory only when pallets are weighed before expedition. The
    // refusal names no control to focus.
    if (g.Numero("ATIVAR_PESO_PALLET_EXPEDICAO") == 1 && g.Nulo("ID_ETIQUETA_PESAGEM_PALLET"))
        RecusaComAviso(
            g,
            "Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar o "
            "campo \"Layout Etiqueta Pesagem Pallet\".");
}

void MovimentoDoEstornoDeEstoque(Gravacao& g)
{
    if (g.Nulo("TIPO_MOV_ESTOQUE_CANCELAMENTO")) return;
    // The movement must be an entry, and its species must have both cost flags at 0. A species
    // with either flag Null also fails, because NULL = 0 is not true in SQL.
    Comando consulta(
        g, {"   SELECT T.CODIGO_TIPO_MOVIMENTACAO", "         ,T.DESCRICAO", "     FROM VORDA_MAT.TIPO_MOVIMENTACAO T ",
            "         ,VORDA_MAT.ESPECIE E ", " WHERE T.CODIGO_ESPECIE = E.CODIGO_ESPECIE ",
            "   AND T.CODIGO_TIPO_MOVIMENTACAO = :CODIGO_TIPO_MOVIMENTACAO ", "   AND T.OPERACAO = 'E' ",
            "  AND E.INCIDE_VALOR_CUSTO = 0 ", "   AND E.SOBREPOR_VALOR_CUSTO = 0 "});
    consulta.Numero("CODIGO_TIPO_MOVIMENTACAO", g.Numero("TIPO_MOV_ESTOQUE_CANCELAMENTO"));
    if (!consulta.TemLinha())
        RecusaComErro(g,
                      "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e "
                      "que não incida no Custo Médio. ");
}

void DiasDeCanhotoPendente(Gravacao& g)
{
    // Zero days is valid here, unlike in step 1: 0 passes and -1 is refused, and only while the
    // pending receipts are printed.
    if (g.Numero("IMPRIME_CANHOTO_PENDENTE_FAT") == 1 && g.Numero("CANHOTO_PENDENTE_DIAS") < 0)
        RecusaComErro(g,
                      "ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor verifique.");
}

// ---- Steps 39 to 41, expenses and freight closing

constexpr const char* kDespesaDeDebito = "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.";

// TipoDeDespesa classifies the typed code and hands back its key and description. Only a credit
// expense is accepted, and just the key is stored.
void DespesaDeDescarga(Gravacao& g)
{
    if (g.Nulo("CODIGO_DESPESA_DESCARGA")) return;
    db::Variant sequencial, descricao;
    const Despesa despesa = TipoDeDespesa(g, g.Valor("CODIGO_DESPESA_DESCARGA"), sequencial, descricao);
    if (despesa != Despesa::Credito) {
        // The description and key are cleared before the refusal, because nothing after it is
        // expected to run; a rejected code is thus not left beside the data of an earlier expense.
        g.Limpa({"DESCRICAO_DESPESA_DESCARGA", "SEQUENCIAL_TIPO_DESPESA_DESCAR"});
        // A debit expense exists but is of the wrong kind, so it gets its own text; any other
        // result is reported as invalid or not registered.
        RecusaComAviso(g, despesa == Despesa::Debito ? kDespesaDeDebito : "Tipo Despesa inválido ou não cadastrado.",
                       {{}, "edtDespesaDescarga"});
    }
    g.Define("SEQUENCIAL_TIPO_DESPESA_DESCAR", sequencial);
}

void DespesaDaTaxaDeEntrega(Gravacao& g)
{
    // Turning the fee off removes the stored expense, and the code typed for it is no longer
    // checked.
    if (g.Numero("TAXA_ENTREGA_SETOR") != 1) {
        g.Limpa({"DESPESA_TAXA_ENTREGA"});
        return;
    }
    const Foco foco{{}, "edtDespesaTaxaEntrega"};
    // While the fee is on the code is mandatory, whereas step 39 lets a Null code through.
    if (g.Nulo("CODIGO_DESPESA_TAXA_ENTREGA"))
        RecusaComErro(g, "ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor verifique.", foco);
    db::Variant sequencial, descricao;
    const Despesa despesa = TipoDeDespesa(g, g.Valor("CODIGO_DESPESA_TAXA_ENTREGA"), sequencial, descricao);
    if (despesa != Despesa::Credito) {
        // As in step 39, the clearing has to precede the refusal.
        g.Limpa({"DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA"});
        RecusaComAviso(
            g, despesa == Despesa::Debito ? kDespesaDeDebito : "Tipo Despesa Taxa Entrega inválido ou não cadastrado.",
            foco);
    }
    // The row keeps the typed code and the key in separate columns; this one receives the key.
    g.Define("DESPESA_TAXA_ENTREGA", sequencial);
}

std::string Legenda(Gravacao& g, const char* rotulo)
{
    // The caption is read from the label on the screen, so the message names the field as the user
    // sees it. A control with the given name has to exist in the editor.
    return g.editor.Controle<ui::Control>(rotulo).Text();
}

// When planned and actual freight are compared, both the entry category and the complement expense
// are required. Blank spaces count as missing, and the category is asked for first.
void FretePrevistoERealizado(Gravacao& g)
{
    if (g.Numero("VALIDAR_FRETE_PREV_REALIZADO") != 1) return;
    // Both refusals point to the same two pages and differ only in the control that gets the
    // focus.
    const std::vector<std::string> paginas{"TabSheet6", "tabFechamentoFreteVenda"};
    if (VazioGerais(g.Texto("CATEGORIA_ENTRADA_FRETE")))
        RecusaComErro(
            g, "ATENÇÃO! É obrigatório informar a " + Legenda(g, "Lbl_CategoriaEntrada") + ". Por favor verifique.",
            {paginas, "Edt_CategoriaEntradaFrete"});
    if (VazioGerais(g.Texto("TIPO_DESPESA_COMPLEMENTO")))
        RecusaComErro(
            g,
            "ATENÇÃO! É obrigatório informar o " + Legenda(g, "Lbl_TipoDespesaComplemento") + ". Por favor verifique.",
            {paginas, "Edit_TipoDespesaComplemento"});
}

// ---- Steps 42 to 45

void AlmoxarifadoDaRecepcao(Gravacao& g)
{
    // A warehouse of 0 counts as not informed while the default warehouse is in use.
    if (g.Numero("UTILIZA_ALMOX_PADRAO_RECEPCAO") == 1 && g.Numero("ALMOXARIFADO_PADRAO_RECEPCAO") == 0)
        RecusaComAviso(
            g, "É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!");
}

void AlmoxarifadoDaEmpresa(Gravacao& g)
{
    // A warehouse of 0 is left to step 42, so that this step deals only with one that was
    // informed.
    if (g.Numero("UTILIZA_ALMOX_PADRAO_RECEPCAO") != 1 || g.Numero("ALMOXARIFADO_PADRAO_RECEPCAO") == 0) return;
    // The condition narrows the search to warehouses of the row's company. The name is not used: a
    // Null result only tells that the warehouse is not among them.
    if (Busca("vorda_mat.v_almoxarifado", "nome", "codigo_almoxarifado", "CODIGO_EMPRESA = " + g.EmpresaTexto(),
              g.Valor("ALMOXARIFADO_PADRAO_RECEPCAO"))
            .IsNull())
        RecusaComAviso(g, "Almoxarifado Informado na Recepção não Pertence a esta Empresa!");
}

void CondicaoDeDescontoPorCliente(Gravacao& g)
{
    // Only the value "C", discount by customer, depends on each customer having a single
    // condition; any other value skips the query.
    if (g.Texto("CONDICAO_DESCONTO") != "C") return;
    // The query returns customers repeated within the company. Conditions for customers 10, 10 and
    // 20 give a count of 2 for customer 10, so a row comes back and the save is refused; 10 and 20
    // alone give none. COUNT ignores rows whose customer is Null.
    Comando consulta(g, {"SELECT /*PRG #4511*/ CODIGO_CLIENTE     ", "  FROM VORDA_VEN.CONDICAO_DESCONTO      ",
                         " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ", " GROUP BY CODIGO_CLIENTE                ",
                         "HAVING COUNT(CODIGO_CLIENTE) > 1        "});
    consulta.Numero("CODIGO_EMPRESA", g.Empresa());
    if (consulta.TemLinha())
        RecusaComErro(
            g,
            "Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto por Condição "
            "existem clientes cadastrados mais de uma vez! Verifique!");
}

// Describes how to get from a code in the row to the entity behind it, and what to say if that
// entity is inactive.
struct EntidadeDaLinha {
    const char* coluna;
    const char* tabela;
    // The column that holds the entity id, followed by the one compared with the row's code.
    const char* resultado;
    const char* chave;
    // An extra SQL condition for the lookup, empty when the table alone is enough. Only the issuer
    // needs one, since it is searched in two joined tables.
    const char* condicao;
    const char* mensagem;
};

// Carriers, suppliers and agents have codes of their own, but all lead to an entity id. A
// FORNECEDOR_ICMS of 35 is searched in CODIGO_FORNECEDOR, and the ID_ENTIDADE found is what gets
// tested.
const EntidadeDaLinha kEntidades[] = {
    {"Sequencial_Transportadora", "VORDA_VEN.transportadora", "id_entidade", "Sequencial_Transportadora", "",
     "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro de "
     "Entidades! "},
    {"Transportadora_Transferencia", "VORDA_VEN.transportadora", "id_entidade", "Sequencial_Transportadora", "",
     "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. "
     "Verificar o "
     "Cadastro de Entidades! "},
    {"FORNECEDOR_TITULO_FRETE", "VORDA_mat.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "",
     "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"FORNECEDOR_IMPORT_FRETE", "VORDA_mat.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "",
     "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"CODIGO_AGENTE_RECEBER_FRETE", "VORDA_FIN.REPRESENTANTE", "ID_ENTIDADE", "CODIGO_REPRESENTANTE", "",
     "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"CODIGO_EMITENTE", kEmitentes, "E.ID_ENTIDADE", "E.CODIGO_ENTIDADE", kEmitenteTransportador,
     "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"FORNECEDOR_ICMS", "VORDA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "",
     "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"FORNECEDOR_FRETE", "VORDA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "",
     "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
};

void EntidadesAtivas(Gravacao& g)
{
    for (const EntidadeDaLinha& e : kEntidades) {
        // Both Null and 0 mean that no entity was chosen, so the lookup is skipped.
        if (g.Nulo(e.coluna) || g.Numero(e.coluna) == 0) continue;
        const double id = TF_ParametrosVenda::ConverteVariantNumero(
            Busca(e.tabela, e.resultado, e.chave, e.condicao, g.Valor(e.coluna)));
        // The answer 0 means inactive. The entries are checked in table order, and the message
        // comes from the entry, so it tells the user on which tab to look.
        if (frame_parametros::EntidadeAtiva(id) == 0) RecusaComErro(g, e.mensagem);
    }
}

}  // namespace

// Checks the order of the two markers in the additional data of the detail form, warns the user
// itself and returns false when they are inverted. If the form or its memo does not exist, the
// text is empty and the result is true.
bool TF_ParametrosVenda::ValidaTrechoConsumidorFinal()
{
    const std::string texto = F_ParametrosVendaDetalhe && F_ParametrosVendaDetalhe->mmDados
                                  ? F_ParametrosVendaDetalhe->mmDados->Text()
                                  : std::string();
    // Positions start at 1 so that 0 can mean absent: a marker at the very start of the text gives
    // 1. Only the first occurrence is considered.
    const auto posicao = [&texto](const char* marca) {
        const std::size_t onde = texto.find(marca);
        return onde == std::string::npos ? 0 : onde + 1;
    };
    const std::size_t inicio = posicao("<inicio_trecho_consumidor_final>");
    const std::size_t fim = posicao("<final_trecho_consumidor_final>");
    // With the start at 10 and the end at 50 the text passes; with 50 and 10 it is refused. A
    // start without an end is refused too, since 10 is greater than 0, while an end alone or no
    // marker at all passes.
    if (inicio > 0 && inicio > fim) {
        ui::MessageDlg(
            "Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.\r\n"
            "A variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável "
            "<final_trecho_consumidor_final> ",
            ui::mtWarning, ui::mbOK);
        return false;
    }
    return true;
}

// Gives the steps as data: number, title and function. The list is built on the first call and
// lives until the program ends, so the reference returned stays valid.
const std::vector<PassoAntesDeGravar>& PassosGerais()
{
    // The order carries meaning: step 31 reads what step 30 stores, and step 43 leaves a missing
    // warehouse to step 42. A step that writes a column must stay ahead of those that read it.
    static const std::vector<PassoAntesDeGravar> passos = {
        {"1", "Dias para limitar a data do romaneio", DiasDoRomaneio},
        {"2", "Horas nulas dos jobs de acúmulo e inatividade", HorasNulasDosJobs},
        {"3", "Rotina padrão do bloqueio por inadimplência", RotinaPadraoDeInadimplencia},
        {"4", "Série de NF-e de entrada do produtor rural", SerieDeEntradaDoProdutorRural},
        {"5", "Série de NF-e de saída do produtor rural", SerieDeSaidaDoProdutorRural},
        {"6", "Prazos do bloqueio por inatividade", PrazosDaInatividade},
        {"7", "Tipo de baixa do cancelamento de nota", TipoBaixaDoCancelamento},
        {"8", "Instrução do cancelamento de nota", InstrucaoDoCancelamento},
        {"9", "Linha de produto do pedido web", LinhaDeProdutoDoPedidoWeb},
        {"10", "Trecho do consumidor final nos dados adicionais", TrechoDoConsumidorFinal},
        {"11", "Lote e validade obrigatórios da recepção", LoteEValidadeDaRecepcao},
        {"12", "Categoria de frete de saída ativa", CategoriaDeFreteDeSaida},
        {"13", "Categoria de transferência ativa", CategoriaDeTransferencia},
        {"14", "Nome da empresa", NomeDaEmpresa},
        {"15", "Situações do cliente", SituacoesDoCliente},
        {"16", "Permissão de tipo de agente", PermissaoDeTipoDeAgente},
        {"17", "Espécies e conta do ICMS", EspeciesEContaDoIcms},
        {"18", "Baixa do abatimento na devolução", BaixaDaDevolucao},
        {"19", "Grupo do ICMS-ST antecipado", GrupoDoIcmsStAntecipado},
        {"20", "Objeto de custo do empenho do ICMS-ST", ObjetoDeCustoDoEmpenhoSt},
        {"21", "Objeto de custo da conta do ICMS-ST", ObjetoDeCustoDaContaSt},
        {"22", "Categoria de viagem", CategoriaDeViagem},
        {"23", "Categoria de saída de transferência", CategoriaDeSaidaDeTransferencia},
        {"24", "Contas do plano de contas unificado", ContasDoPlanoUnificado},
        {"25", "Números das tabelas de preço", NumerosDasTabelasDePreco},
        {"26", "Movimento da remessa para armazenagem", MovimentoDaArmazenagem},
        {"27", "Almoxarifado da importação de nota", AlmoxarifadoDaImportacao},
        {"28", "Movimento da importação de nota", MovimentoDaImportacao},
        {"29", "Limite de quebra de peso", LimiteDeQuebraDePeso},
        {"30", "Espécie do estorno de comissão", EspecieDoEstornoDeComissao},
        {"31", "Estorno do conta corrente do agente", EstornoDoContaCorrenteAgente},
        {"32", "Emitente do conhecimento de transporte", EmitenteDoConhecimento},
        {"33", "Layout da testeira", LayoutDaTesteira},
        {"34", "Layout do tendal", LayoutDoTendal},
        {"35", "Layout da etiqueta do cliente", LayoutDaEtiquetaDoCliente},
        {"36", "Etiqueta da pesagem de pallet", EtiquetaDePesagemDePallet},
        {"37", "Movimento do estorno de estoque", MovimentoDoEstornoDeEstoque},
        {"38", "Dias de canhoto pendente", DiasDeCanhotoPendente},
        {"39", "Despesa de descarga", DespesaDeDescarga},
        {"40", "Despesa da taxa de entrega", DespesaDaTaxaDeEntrega},
        {"41", "Frete previsto e realizado", FretePrevistoERealizado},
        {"42", "Almoxarifado padrão da recepção", AlmoxarifadoDaRecepcao},
        {"43", "Almoxarifado da recepção da empresa", AlmoxarifadoDaEmpresa},
        {"44", "Condição de desconto por cliente", CondicaoDeDescontoPorCliente},
        {"45", "Entidades ativas", EntidadesAtivas},
    };
    return passos;
}

}  // namespace vorda::parametros_venda
