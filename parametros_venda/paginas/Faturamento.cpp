// The "Faturamento" page's grid of billing switches: the rows that follow their switch, the
// billing-date control, the quota rows, the exit time of a load and the three look-up rows (term
// of commitment, title species, collection species).
#include <cmath>
#include <string>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/base/Abort.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Publisher.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

constexpr const char* kPrefixo = "DBVerticalGrid_Faturamento";

bool Ligado(T& e, const char* coluna)
{
    return e.Chave(coluna) != 0;
}

ui::VerticalGridRow& Linha(T& e, const std::string& nome)
{
    return e.Controle<ui::VerticalGridRow>(kPrefixo + nome);
}

void Libera(ui::VerticalGridRow& linha, bool editavel)
{
    linha.SetEditing(editavel);
    linha.SetReadOnly(!editavel);
    linha.SetContentStyle(editavel ? "cxStyle2" : "cxStyle3");
    linha.SetCaptionStyle(editavel ? "cxStyle34" : "cxStyle3");
}

// On: the start date is given ten days back when there is none. Off: it is cleared.
void ControleDataFaturamento(T& e, ui::Component*)
{
    const bool liga = Ligado(e, "ATIVAR_CONTROLE_DT_FATURAMENTO");
    Libera(Linha(e, "DBEditorDATA_INICIO_CONTROLE_FAT"), liga);
    if (!Editando(*e.MainTable)) return;
    db::Field& inicio = e.MainTable->FieldByName("DATA_INICIO_CONTROLE_FAT");
    if (!liga) {
        inicio.Clear();
        return;
    }
    if (inicio.IsNull()) inicio.SetAsDateTime(std::floor(text::Now()) - 10);
}

// Off: the quota is used for the preferred species too (switched off, not cleared).
void FaturamentoPorCota(T& e, ui::Component*)
{
    const bool liga = Ligado(e, "UTILIZA_FATURAMENTO_COTA");
    Libera(Linha(e, "NAO_UTILIZA_CONTA_ESPECPADRAO"), liga);
    if (!liga && Editando(*e.MainTable)) e.MainTable->FieldByName("NAO_UTILIZA_CONTA_ESPECPADRAO").SetAsInteger(0);
}

// The exit time is typed by hand only under billing method "M".
void HoraSaidaFaturamento(T& e, ui::Component*)
{
    if (e.Chave("HORA_SAIDA_FATURAMENTO") != 1 || !F_ParametrosVenda ||
        F_ParametrosVenda->Fn_CalculoFaturamentoMetodoM())
        return;
    ui::MessageDlg(
        "Informar manualmente o horário de saída é permitido somente quando o método de faturamente for "
        "\"M\"",
        ui::mtWarning, ui::mbOK);
    e.MainTable->FieldByName("HORA_SAIDA_FATURAMENTO").SetAsInteger(0);
    app::Abort();
}

// A look-up row of the grid: what its button searches and what a typed value must match.
struct LinhaDePesquisa {
    const char* linha;
    const char* coluna;     // the code column
    const char* descricao;  // the description column
    const char* pesquisa;
    int colunaBusca;
    int operador;
    BuscaDescricao busca;
    const char* validacao;  // its one parameter is the typed text
    const char* mensagem;
};

constexpr const char* kModelosDoRomaneio =
    "EXISTS (SELECT 1 FROM VORDA.MODELO_DOCUMENTO_PARAMETRO P WHERE P.ID_MODELO_DOCUMENTO = MD.ID_MODELO_DOCUMENTO "
    "AND P.NOME = 'SEQUENCIAL_ROMANEIO')";

const LinhaDePesquisa kLinhasDePesquisa[] = {
    {
        .linha = "DESCRICAO_TERMO_COMPROMISSO",
        .coluna = "ID_DOCUMENTO_TERMO_COMPROMISSO",
        .descricao = "DESCRICAO_TERMO_COMPROMISSO",
        .pesquisa = "SELECT MD.ID_MODELO_DOCUMENTO \"Código\", MD.DESCRICAO \"Descrição\" FROM VORDA.MODELO_DOCUMENTO "
                    "MD WHERE EXISTS (SELECT 1 FROM VORDA.MODELO_DOCUMENTO_PARAMETRO P WHERE P.ID_MODELO_DOCUMENTO = "
                    "MD.ID_MODELO_DOCUMENTO AND P.NOME = 'SEQUENCIAL_ROMANEIO') ORDER BY MD.ID_MODELO_DOCUMENTO ASC",
        .colunaBusca = 1,
        .operador = 2,
        .busca = {"VORDA.MODELO_DOCUMENTO MD", "MD.DESCRICAO", "MD.ID_MODELO_DOCUMENTO", kModelosDoRomaneio},
        .validacao = "select md.id_modelo_documento, md.descricao from vorda.modelo_documento md where "
                     "upper(md.descricao) = upper(:descricao)",
        .mensagem = "Termo Compromisso não cadastrado !",
    },
    {
        .linha = "CODIGO_ESPECIE_MEIA_NOTA",
        .coluna = "CODIGO_ESPECIE_MEIA_NOTA",
        .descricao = "DESCRICAO_ESPECIE_MEIA_NOTA",
        .pesquisa = "SELECT /*PRG#4512*/ codigo_especie \"Espécie Titulo\", descricao \"Descrição\" FROM "
                    "vorda_fin.especie_titulo ",
        .colunaBusca = 1,
        .operador = 2,
        .busca = buscas::kEspecieDoTitulo,
        .validacao = "select codigo_especie    ,    descricao             from vorda_fin.especie_titulo  where upper( "
                     "codigo_especie)= upper(:codigo_especie)",
        .mensagem = "Espécie Titulo não cadastrado !",
    },
    {
        .linha = "DESCRICAO_ESPECIE_COBRANCA",
        .coluna = "ESPECIE_COBRANCA_MEIA_NOTA",
        .descricao = "DESCRICAO_ESPECIE_COBRANCA",
        .pesquisa = "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM VORDA_FIN.ESPECIE_COBRANCA "
                    "ORDER BY DESCRICAO",
        .colunaBusca = 1,
        .operador = 1,
        .busca = buscas::kEspecieCobranca,
        .validacao = "SELECT ID_ESPECIE_COBRANCA, DESCRICAO FROM VORDA_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) = "
                     "UPPER(:DESCRICAO)",
        .mensagem = "Espécie Cobrança não cadastrado !",
    },
};

void PesquisaDaLinha(T& e, const LinhaDePesquisa& m)
{
    const db::Variant codigo = frame_parametros::F_PesquisaGlobalXE->Open(m.pesquisa, 1, m.colunaBusca, m.operador,
                                                                          frame_parametros::pgWordSearch);
    if (codigo.IsNull()) return;
    e.MainTable->Edit();
    db::Field& campo = e.MainTable->FieldByName(m.coluna);
    campo.SetValue(codigo);
    e.MainTable->FieldByName(m.descricao)
        .SetValue(
            frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, m.busca.condicao, campo.Value()));
}

// A typed value is matched whatever its case; an unknown one leaves the code empty, never an
// unregistered code, and keeps the user in the row.
void ValidaLinha(T& e, const LinhaDePesquisa& m, db::Variant& valor)
{
    if (ValidacaoFalhou != "N" || !Editando(*e.MainTable)) return;
    if (valor.IsNull() || valor.AsString().empty()) {
        e.MainTable->FieldByName(m.coluna).Clear();
        e.MainTable->FieldByName(m.descricao).Clear();
        return;
    }
    db::Query busca(e.MainTable->GetDatabase());
    busca.SQL.Add(m.validacao);
    busca.Params[0].SetAsString(valor.AsString());
    busca.Open();
    if (busca.IsEmpty()) {
        ui::MessageDlg(m.mensagem, ui::mtWarning, ui::mbOK);
        ValidacaoFalhou = "S";
        e.MainTable->FieldByName(m.coluna).Clear();
        app::Abort();
    }
    e.MainTable->FieldByName(m.coluna).SetValue(busca.Fields(0).Value());
    e.MainTable->FieldByName(m.descricao).SetValue(busca.Fields(1).Value());
    valor = std::string_view(m.linha) == m.coluna ? busca.Fields(0).Value() : busca.Fields(1).Value();
}

}  // namespace

void PublicaFaturamento(ui::Publisher& p)
{
    const std::string g = kPrefixo;
    p.DataHandler<T, ui::Component*>(
        g + "DBEditorIMPRIME_CANHOTO_PENDENTE_FATEditPropertiesEditValueChanged",
        [](T& e, ui::Component*) { e.habilitaQuantidadeDiasPendentes(Ligado(e, "IMPRIME_CANHOTO_PENDENTE_FAT")); });
    p.DataHandler<T, ui::Component*>(g + "DBEditorATIVAR_CONTROLE_DT_FATURAMENTEditPropertiesEditValueChanged",
                                     ControleDataFaturamento);
    p.DataHandler<T, ui::Component*>(g + "UTILIZA_FATURAMENTO_COTAEditPropertiesEditValueChanged", FaturamentoPorCota);
    p.DataHandler<T, ui::Component*>(
        g + "COTA_FATURAMENTO_ATEEditPropertiesEditValueChanged",
        [](T& e, ui::Component*) { e.HabilitaCotaFaturamentoDias(Ligado(e, "COTA_FATURAMENTO_ATE")); });
    p.DataHandler<T, ui::Component*>(g + "DBEditorHORA_SAIDA_FATURAMENTOEditPropertiesEditValueChanged",
                                     HoraSaidaFaturamento);
    // The grid writes these values into their columns as they are typed: nothing is left to post.
    for (const char* linha : {"CANHOTO_PENDENTE_DIAS", "DBEditorDATA_INICIO_CONTROLE_FAT"})
        p.DataHandler<T, ui::Component*>(g + linha + "EditPropertiesEditValueChanged", [](T&, ui::Component*) {});
    for (const LinhaDePesquisa& m : kLinhasDePesquisa) {
        const std::string linha = g + m.linha;
        p.DataHandler<T, ui::Component*, int>(linha + "EditPropertiesButtonClick",
                                              [&m](T& e, ui::Component*, int) { PesquisaDaLinha(e, m); });
        p.DataHandler<T, ui::Component*>(linha + "EditPropertiesChange",
                                         [](T&, ui::Component*) { ValidacaoFalhou = "N"; });
        p.DataHandler<T, ui::Component*, db::Variant&, std::string&, bool&>(
            linha + "EditPropertiesValidate",
            [&m](T& e, ui::Component*, db::Variant& valor, std::string&, bool&) { ValidaLinha(e, m, valor); });
    }
}

// The billing look-up lists open, and the grid's two categories unfolded, when the tab becomes the
// active one (the frame closes the lists when another does).
void AbreFaturamento(TF_ParametrosVendaDetalhe& e)
{
    e.Qr_TipoCarga->Open();
    e.Qr_ProdutoPredominante->Open();
    for (const char* categoria : {"DBVerticalGrid_FaturamentoCategoryRow1", "DBVerticalGrid_FaturamentoCategoryRow2"})
        e.Controle<ui::VerticalGridRow>(categoria).SetExpanded(true);
}

PaginaDoEditor PaginaFaturamento()
{
    return {.nome = "Faturamento", .publica = PublicaFaturamento, .aoEntrar = {{"TabSheet5", AbreFaturamento}}};
}

}  // namespace vorda::parametros_venda
