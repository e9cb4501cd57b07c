// The last rules of a company row's save, steps 54 to 68, in their order. They run after the
// job statements, so a refusal here takes those back with the row.
#include <cmath>
#include <ctime>
#include <string>

#include "frame_comum/CodigosIntegracao.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/gravacao/PassosDaGravacao.h"
#include "platform/db/Query.h"
#include "platform/db/datasets/DataSet.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"

namespace vorda::parametros_venda {

namespace {

using frame_parametros::Busca;

// Text made up of spaces counts as empty here, unlike a plain empty() test.
bool VazioFinais(const std::string& texto)
{
    return text::Trim(texto).empty();
}

// Here a nonzero switch counts as on, whereas the later steps compare theirs with exactly 1. With
// the switch off the default is cleared, so the row does not keep an id that the switch no longer
// uses.
void EspecieDeCobrancaPadrao(Gravacao& g)
{
    if (g.Numero("BUSCA_ESPECIE_COBRANCA_VENDA") != 0 && g.Texto("ID_ESPECIE_COBRANCA_PADRAO").empty())
        RecusaComAviso(
            g,
            "Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, portando é "
            "necessário preencher o campo Espécie Cobrança Padrão. ");
    if (g.Numero("BUSCA_ESPECIE_COBRANCA_VENDA") == 0) g.Limpa({"ID_ESPECIE_COBRANCA_PADRAO"});
}

// The routing library reads the toll expense only in its PathFind layout.
void DespesaDePedagio(Gravacao& g)
{
    if (g.Numero("LAYOUT_EXPORTACAO_DADOS") != frame_comum::layout_roteirizacao::PathFind) {
        // Under other layouts the code goes too, along with the two columns derived from it, so no
        // part of the expense is stored.
        g.Limpa({"DESCRICAO_DESPESA_PEDAGIO", "ID_TIPO_DESPESA_PEDAGIO", "CODIGO_DESPESA_PEDAGIO"});
        return;
    }
    // The expense is optional even under PathFind: without a code there is nothing to look up.
    if (g.Nulo("CODIGO_DESPESA_PEDAGIO")) return;
    db::Variant sequencial, descricao;
    const Despesa despesa = TipoDeDespesa(g, g.Valor("CODIGO_DESPESA_PEDAGIO"), sequencial, descricao);
    if (despesa != Despesa::Credito) {
        // The derived columns are cleared before the refusal but the typed code stays, so the user
        // returns to the row with the code still there to correct and no description that belongs
        // to another expense.
        g.Limpa({"DESCRICAO_DESPESA_PEDAGIO", "ID_TIPO_DESPESA_PEDAGIO"});
        RecusaComAviso(g, despesa == Despesa::Debito
                              ? "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."
                              : "Tipo Despesa inválido ou não cadastrado.");
    }
    // Both columns are written again from the lookup each time the step accepts a code, which
    // keeps them in line with it.
    g.Define("DESCRICAO_DESPESA_PEDAGIO", descricao);
    g.Define("ID_TIPO_DESPESA_PEDAGIO", sequencial);
}

// The Faturamento page of the editor, with a row of its vertical grid focused.
void RecusaNoFaturamento(Gravacao& g, const std::string& mensagem, const std::string& linha)
{
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    // Index 3 is the fourth page, hence the test for more than three pages before selecting it.
    if (g.editor.PageControl1 && g.editor.PageControl1->PageCount() > 3) g.editor.PageControl1->SetActivePageIndex(3);
    // The row's component name is the grid's name followed by the suffix given:
    // "COTA_QUANTIDADE_DIAS" becomes "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS". A new
    // caller must pass a suffix for which the editor has such a row. The message is already on
    // screen, so the silent refusal is used.
    RecusaSemMensagem(g, {{}, "DBVerticalGrid_Faturamento", "DBVerticalGrid_Faturamento" + linha});
}

void DiasDaCotaDeFaturamento(Gravacao& g)
{
    if (g.Numero("COTA_FATURAMENTO_ATE") != 1) return;
    const std::string dias = g.Texto("COTA_QUANTIDADE_DIAS");
    // The blank test comes first, so the conversion sees only a column that holds something. 0 and
    // -5 are refused, 1 passes.
    if (VazioFinais(dias) || TF_ParametrosVenda::ConverteVariantNumero(g.Valor("COTA_QUANTIDADE_DIAS")) <= 0)
        RecusaNoFaturamento(
            g,
            "ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por "
            "favor verifique.",
            "COTA_QUANTIDADE_DIAS");
}

// The list form is asked for the billing method only when the switch is 1; with the switch off,
// any method is accepted.
void HoraDeSaidaManual(Gravacao& g)
{
    if (g.Numero("HORA_SAIDA_FATURAMENTO") == 1 && !g.lista.Fn_CalculoFaturamentoMetodoM())
        RecusaNoFaturamento(
            g,
            "Informar manualmente o horário de saída é permitido somente quando o método de faturamente "
            "for \"M\"",
            "DBEditorHORA_SAIDA_FATURAMENTO");
}

// The first Null column ends the save. The message names no column, so the order of the list has
// no effect on what the user sees, and a column added to it becomes mandatory without further
// change.
void InformacoesDoPreCadastro(Gravacao& g)
{
    if (g.Numero("OBRIG_INF_ADIC_PRE_CADASTRO") != 1) return;
    for (const char* coluna : {"CODIGO_TIPO_CLIENTE", "ID_CLIENTE_TAMANHO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_NIVEIS",
                               "ID_CLIENTE_FUNCIONARIOS", "ID_PUBLICO_VENDAS", "ID_TIPO_ATENDIMENTO"})
        if (g.Nulo(coluna))
            RecusaComErro(g,
                          "Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos os "
                          "campos da aba integração pré cadastro devem ser preenchidos!! ");
}

// Works like InformacoesDoPreCadastro: with the switch at 1, one Null among the payable title's
// columns is enough to refuse.
void TituloDoFundeinfra(Gravacao& g)
{
    if (g.Numero("GERAR_CONTRIBUICAO_FUNDEINFRA") != 1) return;
    for (const char* coluna :
         {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA"})
        if (g.Nulo(coluna))
            RecusaComAviso(g,
                           "Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do "
                           "Título a Pagar devem ser preenchidos!! ");
}

// Two codes are the same when they are, trimmed, the same text or the same number.
bool MesmoCodigo(std::string_view a, std::string_view b)
{
    a = text::Trim(a);
    b = text::Trim(b);
    // Also makes two blank codes equal, before any conversion is tried.
    if (a == b) return true;
    try {
        // Lets "007" match "7". The blank tests keep an empty text away from the conversion.
        return !a.empty() && !b.empty() && db::TextToFloat(a) == db::TextToFloat(b);
    } catch (const std::exception&) {
        // A code that is not a number, such as "A1", ends here: its text already differed, so the
        // codes are different.
        return false;
    }
}

// A registration type the user may not give keeps the stored one, after a warning that does
// not stop the save.
void TipoDeCadastro(Gravacao& g)
{
    // The code is taken from the edit control, not from the row, because the row stores the type's
    // id while the user types its code. The rest of the step turns that code into an id and
    // decides whether the row may take it.
    const std::string codigo(text::Trim(g.TextoDoControle("DBEdittipocadastro")));
    if (VazioFinais(codigo)) {
        // An empty edit removes the type from the row and ends the step before any lookup.
        g.Limpa({"ID_TIPO_CADASTRO"});
        return;
    }
    const db::Variant id =
        Busca("VORDA_FIN.TIPO_CADASTRO", "ID_TIPO_CADASTRO", "Codigo", "", db::Variant::String(codigo));
    if (id.IsNull()) {
        ui::ShowMessage("Tipo Cadastro não encontrado!");
        RecusaSemMensagem(g, {{}, "DBEdittipocadastro"});
    }
    // An id equal to the stored one ends the step here, so a user without permission for the
    // current type can still save other changes. With an empty column this test is skipped and the
    // permission query runs.
    if (!g.Nulo("ID_TIPO_CADASTRO") && MesmoCodigo(g.Valor("ID_TIPO_CADASTRO").AsString(), id.AsString())) return;
    // The join gives a row when the typed code is linked to the current user in
    // TIPO_CADASTRO_USUARIO.
    Comando permissao(g, {"SELECT T.CODIGO", "  FROM VORDA_FIN.TIPO_CADASTRO T, VORDA_FIN.TIPO_CADASTRO_USUARIO U",
                          " WHERE T.ID_TIPO_CADASTRO = U.ID_TIPO_CADASTRO", "   AND T.CODIGO = :Codigo",
                          "   AND U.USUARIO = :Usuario"});
    permissao.Texto("Codigo", codigo).Texto("Usuario", frame_parametros::UsuarioAtual());
    if (!permissao.TemLinha() || !MesmoCodigo(permissao.Coluna("CODIGO").AsString(), codigo)) {
        ui::MessageDlg("Você não possui Permissão para Alterar o Tipo Cadastro!", ui::mtWarning, ui::mbOK);
        // Returns instead of refusing: the column is left untouched, the later steps still run,
        // and the row can be saved with its old type although the edit shows the new code.
        return;
    }
    // Reached when the user holds the type; the id is found from the code again and stored as
    // text.
    g.Define("ID_TIPO_CADASTRO", db::Variant::String(Busca("VORDA_FIN.TIPO_CADASTRO", "ID_TIPO_CADASTRO", "Codigo", "",
                                                           db::Variant::String(codigo))
                                                         .AsString()));
}

// Both hours have to be present before they are compared, so the Null tests must stay ahead of the
// AsDateTime calls.
void HorarioDeDigitacaoDePedidos(Gravacao& g)
{
    if (g.Numero("ATIVA_HORARIO_PEDIDOS") != 1) return;
    if (g.Nulo("HORA_INICIAL"))
        RecusaComErro(
            g,
            "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, "
            "por favor verifique!");
    if (g.Nulo("HORA_FINAL"))
        RecusaComErro(
            g,
            "Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, "
            "por favor verifique!");
    const double inicial = g.Valor("HORA_INICIAL").AsDateTime(), final = g.Valor("HORA_FINAL").AsDateTime();
    // Whole date-time values are compared. On the same date, 08:00 to 18:00 passes (0.333 against
    // 0.75), while 18:00 to 06:00 is refused, so a period cannot run past midnight.
    if (inicial > final)
        RecusaComErro(g, "Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique.");
    if (inicial == final)
        RecusaComErro(g, "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!");
}

void NotificacaoDaLiberacaoDePreco(Gravacao& g)
{
    if (g.Numero("UTILIZA_NOTIFICACAO_LIB_PRECO") != 1) {
        // Switching the notification off also drops the chosen text and its description, so a
        // later switch-on has to choose again.
        g.Limpa({"ID_AUTO_TEXTO_LIBERACAO_PRECO", "DESC_AUTO_TEXTO_LIB_PRECO"});
        return;
    }
    if (g.Texto("ID_AUTO_TEXTO_LIBERACAO_PRECO").empty())
        RecusaComErro(
            g,
            "Atenção! Não foi informado o auto texto da notificação de Agente de Vendas na Liberação de Preço "
            "Pedido, por favor verifique!");
    // The text must exist and belong to process 7. One that exists under another process gives no
    // row either and gets the same "not located" message.
    Comando consulta(g, {"SELECT 1 ", "  FROM VORDA.AUTO_TEXTO AT", " WHERE AT.ID_PROCESSO_NOTIFICACAO = 7",
                         "   AND AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO"});
    consulta.Numero("ID_AUTO_TEXTO", g.Numero("ID_AUTO_TEXTO_LIBERACAO_PRECO"));
    if (!consulta.TemLinha())
        RecusaComAviso(g, "Auto Texto Liberação Preço Pedido não localizado. Por favor verifique.");
}

// The destination is demanded only while the automatic reception switch is 1; otherwise the column
// is neither checked nor cleared.
void DestinoDaRecepcaoAutomatica(Gravacao& g)
{
    if (g.Numero("REALIZA_RECEPCAO_AUTO") == 1 && g.Nulo("CODIGO_DESTINO"))
        RecusaComAviso(
            g,
            "O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - Cancelamento Nota, está "
            "marcado. Informe o destino recepção!");
}

// Turns the local calendar date of this machine into the day count that AsDateTime values are
// compared with. The local date's fields are read as if they were UTC, so the time zone offset and
// daylight saving cannot shift the count by a day.
double Hoje()
{
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    // Days since 1899-12-30 of the local date.
    std::tm base{};
    base.tm_year = 70;
    // A zeroed tm has day 0, which would be normalised to the last day of December 1969; day 1
    // makes the base 1970-01-01.
    base.tm_mday = 1;
    // Noon puts the date half a day away from both of its boundaries, and the floor below removes
    // that half.
    local.tm_hour = 12;
    local.tm_min = local.tm_sec = 0;
    const double dias = std::floor(std::difftime(timegm(&local), timegm(&base)) / 86400.0);
    // 25569 is the number of days from 1899-12-30 to 1970-01-01. For a local date of 1970-01-02
    // the difference is 1.5 days, floored to 1, and the result is 25570.
    return dias + 25569;
}

void ControleDaDataDeFaturamento(Gravacao& g)
{
    if (g.Numero("ATIVAR_CONTROLE_DT_FATURAMENTO") != 1) return;
    if (VazioFinais(g.Texto("DATA_INICIO_CONTROLE_FAT")))
        RecusaComErro(
            g,
            "Precisa ser informado data \"Validar Notas A Partir de\" no botão Ativar Controle Data Faturamento, "
            "Verifique!");
    // The floor drops a time of day stored with the date, so today itself is accepted: 45000.7
    // becomes 45000, which is not greater than a Hoje of 45000. A start of 45001 would be refused.
    if (std::floor(g.Valor("DATA_INICIO_CONTROLE_FAT").AsDateTime()) > Hoje())
        RecusaComErro(
            g, "A Data informada para o Controle de Data de Faturamento é inválida, porque é maior que a data atual!");
}

void AutoTextoDoFechamentoDeFrete(Gravacao& g)
{
    // The text is optional; a blank column skips the step and its query.
    if (VazioFinais(g.Texto("ID_AUTO_TEXTO_LOGISTICA"))) return;
    Comando consulta(
        g, {"SELECT T.NOME,                                    ", "       T.ID_AUTO_TEXTO,                           ",
            "       T.ID_PROCESSO_NOTIFICACAO                  ", "  FROM VORDA.AUTO_TEXTO T                         ",
            " WHERE T.ID_AUTO_TEXTO = :ID_AUTO_TEXTO "});
    consulta.Numero("ID_AUTO_TEXTO", g.Numero("ID_AUTO_TEXTO_LOGISTICA"));
    // Pages are listed outermost first, as Focaliza opens them in this order. Both refusals below
    // lead to the same edit.
    const Foco foco{{"TabSheet6", "tabFechamentoFreteVenda"}, "edtAutoTextoEmail"};
    if (!consulta.TemLinha())
        RecusaComAviso(g, "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado.",
                       foco);
    const db::Variant processo = consulta.Coluna("ID_PROCESSO_NOTIFICACAO");
    // Null is tested before the conversion and refused like a wrong process; the text has to
    // belong to process 5.
    if (processo.IsNull() || processo.AsFloat() != 5)
        RecusaComAviso(
            g, "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística.",
            foco);
}

// Checks what needs no query of its own first (sector, reason and note), then looks up the sector
// and the reason. The first failure ends the save, so the user meets one problem at a time, each
// refusal with a place to go to.
void BloqueioDeEtiquetasDevolvidas(Gravacao& g)
{
    if (g.Numero("ATIVA_BLOQUEIO_DEVOLUCAO") != 1) return;
    const std::vector<std::string> paginas{"TabSheet15", "tabRecProdutoDevEntradaFisica"};
    const Foco setor{paginas, "Edit_CodigoSetor"}, motivo{paginas, "Edt_CodigoMotivoBloqueio"};
    // The presence tests use the id columns, while the lookups further down search by the CODIGO_
    // columns, so the two sets have to be kept in step by whatever fills them.
    if (VazioFinais(g.Texto("ID_SETOR_INDUSTRIA")))
        RecusaComErro(
            g,
            "Atenção! Não foi informado o Setor Responsável para a aba Recepção de Produtos- > Devolução Entrada "
            "Física.",
            setor);
    if (VazioFinais(g.Texto("ID_MOTIVO_BLOQUEIO")))
        RecusaComErro(
            g,
            "Atenção! Não foi informado o Motivo Bloqueio para a aba Recepção de Produtos- > Devolução Entrada "
            "Física.",
            motivo);
    db::Query* observacao = g.lista.Q_ObservacaoBloqueioDevolucao;
    // The note is not a column of the row but lives in a query of the list form. A query that is
    // absent or closed counts as an empty note and leads to the refusal.
    const std::string texto =
        observacao && observacao->Active() ? observacao->FieldByName("OBSERVACAO").AsString() : "";
    if (VazioFinais(texto))
        RecusaComErro(g,
                      "Atenção! Não foi informado a Observação do Bloqueio Automático de Etiquetas Recepcionadas por "
                      "Devolução para a aba Recepção de Produtos- > Devolução Entrada Física.",
                      {paginas, "Memo_ObservacaoBloqueioEtiquetas"});
    Comando consulta(g, {"SELECT CODIGO_SETOR,                ", "       DESCRICAO,                   ",
                         "       ID_SETOR_INDUSTRIA,          ", "       NVL(ATIVO,0)ATIVO            ",
                         "  FROM VORDA_PCP.SETOR_INDUSTRIA T  ", " WHERE CODIGO_SETOR = :CODIGO_SETOR "});
    consulta.Valor("CODIGO_SETOR", g.Valor("CODIGO_SETOR"));
    if (!consulta.TemLinha()) RecusaComAviso(g, "Setor Responsável inválido ou não cadastrado.", setor);
    // NVL turns a Null ATIVO into 0, so a sector whose flag was never set is treated as inactive.
    if (consulta.Coluna("ATIVO").AsFloat() == 0)
        RecusaComAviso(g, "Setor Responsável " + consulta.Coluna("DESCRICAO").AsString() + " inativo no sistema.",
                       setor);
    // The same command is reused for the reason. Its old text has to be cleared, or the new lines
    // would be appended to the sector's statement; the parameter is then bound for the new text
    // and TemLinha opens it. From here on Coluna reads the reason, no longer the sector.
    db::Query& q = consulta.Consulta();
    q.Close();
    q.SQL.Clear();
    for (const char* linha :
         {"SELECT ID_MOTIVO_BLOQUEIO,          ", "       DESCRICAO,                   ",
          "       TIPO,                        ", "       NVL(ATIVO,0)ATIVO            ",
          "  FROM VORDA_PCP.MOTIVO_BLOQUEIO T  ", " WHERE CODIGO_MOTIVO_BLOQUEIO = :CODIGO_MOTIVO_BLOQUEIO "})
        q.SQL.Add(linha);
    consulta.Valor("CODIGO_MOTIVO_BLOQUEIO", g.Valor("CODIGO_MOTIVO_BLOQUEIO"));
    if (!consulta.TemLinha()) RecusaComAviso(g, "Motivo Bloqueio inválido ou não cadastrado.", motivo);
    // Read once because both messages below name the reason.
    const std::string descricao = consulta.Coluna("DESCRICAO").AsString();
    if (consulta.Coluna("ATIVO").AsFloat() == 0)
        RecusaComAviso(g, "Motivo Bloqueio " + descricao + " inativo no sistema.", motivo);
    // Being active is not enough: the reason's type must be "B". An inactive reason of another
    // type is reported as inactive, since that test comes first.
    if (consulta.Coluna("TIPO").AsString() != "B")
        RecusaComAviso(g, "Motivo Bloqueio " + descricao + " não é do tipo de Bloqueio.", motivo);
}

void ContaCorrenteFlex(Gravacao& g)
{
    if (g.Numero("CONTA_CORRENTE_FLEX_UTILIZA") != 1) {
        g.Limpa({"CONTA_CORRENTE_FLEX_INICIO"});
        return;
    }
    // Null is tested before the conversion. A value of 0 or less is taken as no date, 0 being
    // 1899-12-30 in the day count that Hoje uses.
    if (g.Nulo("CONTA_CORRENTE_FLEX_INICIO") || g.Valor("CONTA_CORRENTE_FLEX_INICIO").AsDateTime() <= 0)
        RecusaComAviso(g, "Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique");
}

void IntegracaoMultiCte(Gravacao& g)
{
    if (g.Numero("ATIVAR_INTEGRACAO_MULTI_CTE") != 1) {
        // Switching the integration off clears the branch, the API id and its description
        // together, so none of them stays behind alone.
        g.Limpa({"CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE"});
        return;
    }
    // Numero gives 0 for a Null or blank column, so this one comparison covers a missing code as
    // well as a zero or negative one. The API id below is tested the same way.
    if (g.Numero("CODIGO_FILIAL_INTEG_MULTI_CTE") <= 0)
        RecusaComAviso(g,
                       "Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor verifique");
    if (g.Numero("ID_INTEGRACAO_API_MULTI_CTE") <= 0)
        RecusaComAviso(g, "Atenção! É necessário informar a API da Integração Multi CTe. Por favor verifique");
    // Runs once the id is known to be positive, and confirms that it still exists in the API
    // table.
    Comando consulta(
        g, {"SELECT 1 ", "  FROM VORDA_MAT.INTEGRACAO_API IA", " WHERE IA.ID_INTEGRACAO_API = :ID_INTEGRACAO_API"});
    consulta.Numero("ID_INTEGRACAO_API", g.Numero("ID_INTEGRACAO_API_MULTI_CTE"));
    if (!consulta.TemLinha()) RecusaComAviso(g, "API Integração Multi CTe não localizada. Por favor verifique.");
}

}  // namespace

// The only way to the steps above, which are private to this unit. The table is built on the first
// call and shared by reference afterwards. Its order is the order of the rules: a row with several
// problems shows the refusal of the earliest one, so moving an entry changes what the user sees
// first.
const std::vector<PassoAntesDeGravar>& PassosFinais()
{
    static const std::vector<PassoAntesDeGravar> passos = {
        {"54", "Espécie de cobrança padrão", EspecieDeCobrancaPadrao},
        {"55", "Despesa de pedágio da roteirização", DespesaDePedagio},
        {"56", "Dias da cota de faturamento", DiasDaCotaDeFaturamento},
        {"57", "Hora de saída manual", HoraDeSaidaManual},
        {"58", "Informações do pré-cadastro", InformacoesDoPreCadastro},
        {"59", "Título do Fundeinfra", TituloDoFundeinfra},
        {"60", "Tipo de cadastro do cliente", TipoDeCadastro},
        {"61", "Horário de digitação de pedidos", HorarioDeDigitacaoDePedidos},
        {"62", "Notificação da liberação de preço", NotificacaoDaLiberacaoDePreco},
        {"63", "Destino da recepção automática", DestinoDaRecepcaoAutomatica},
        {"64", "Controle da data de faturamento", ControleDaDataDeFaturamento},
        {"65", "Auto texto do fechamento de frete", AutoTextoDoFechamentoDeFrete},
        {"66", "Bloqueio de etiquetas devolvidas", BloqueioDeEtiquetasDevolvidas},
        {"67", "Conta corrente flex", ContaCorrenteFlex},
        {"68", "Integração Multi CT-e", IntegracaoMultiCte},
    };
    return passos;
}

}  // namespace vorda::parametros_venda
