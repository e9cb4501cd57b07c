// The "Devolução Nota de Saída" page: what a customer's return of a sales invoice does to the
// receivable, the payable and the agent's commission, and the financial set-off of the titles.
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

void Escreve(db::DataSet& linha, std::initializer_list<std::pair<const char*, db::Variant>> valores)
{
    if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
    for (const auto& [coluna, valor] : valores) linha.FieldByName(coluna).SetValue(valor);
}

void Foca(EditorDePesquisa& e, const CampoPesquisa& m)
{
    auto& edicao = e.Find<ui::Control>(m.edicao);
    if (edicao.CanFocus()) edicao.SetFocus();
}

std::string Texto(EditorDePesquisa& e, const CampoPesquisa& m)
{
    return std::string(text::Trim(e.Find<ui::Control>(m.edicao).Text()));
}

db::Variant Descricao(const CampoPesquisa& m, const db::Variant& codigo)
{
    return frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, m.busca.condicao, codigo);
}

// A cancellation setting: an unknown code (or, for the collection instruction, one that reverses
// the agent's commission) is refused; the refused column and the description are cleared.
bool Cancelamento(EditorDePesquisa& e, const CampoPesquisa& m, const char* colunaRecusada)
{
    if (Texto(e, m).empty()) return true;
    db::DataSet& linha = *e.MainTable;
    const db::Variant codigo = linha.FieldByName(m.coluna).Value();
    const db::Variant descricao = Descricao(m, codigo);
    const auto recusa = [&](const std::string& mensagem, const char* coluna) {
        ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
        Escreve(linha, {{coluna, db::Variant()}, {m.colunaDescricao.c_str(), db::Variant()}});
        Foca(e, m);
        return false;
    };
    if (descricao.IsNull()) return recusa(m.mensagem, colunaRecusada);
    Escreve(linha, {{m.colunaDescricao.c_str(), descricao}});
    if (m.coluna != "INSTRUCAO_COB_CANCELAMENTO") return true;
    const db::Variant estorno = frame_parametros::Busca(m.busca.tabela, "gera_estorno_comissao", m.busca.chave,
                                                        "campo_modificacao = 'A' and tipo_modificacao  = 'S' ", codigo);
    if (estorno.IsNull() || estorno.AsFloat() == 0) return true;
    return recusa("Essa instrução esta configurada para gerar estorno na comissão do agente. Favor Verifique!",
                  m.coluna.c_str());
}

// The set-off account is typed by its number and kept by its key in the company.
bool ContaDeCompensacao(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    const auto limpa = [&linha] {
        Escreve(linha, {{"CONTA_COMPENSACAO_DEV", db::Variant()},
                        {"CONTA_BANCARIA", db::Variant()},
                        {"DESCRICAO_CONTA", db::Variant()}});
    };
    if (Texto(e, m).empty()) {
        limpa();
        return true;
    }
    const double numero = TF_ParametrosVenda::ConverteVariantNumero(linha.FieldByName("CONTA_BANCARIA").Value());
    const double conta = retornaContaCorrente(linha.FieldByName("CODIGO_EMPRESA").AsFloat(), numero);
    Escreve(linha, {{"CONTA_COMPENSACAO_DEV", db::Variant::Double(conta)}});
    const db::Variant nome = Descricao(m, db::Variant::Double(conta));
    if (!nome.IsNull()) {
        Escreve(linha, {{"DESCRICAO_CONTA", nome}});
        return true;
    }
    ui::MessageDlg(m.mensagem, ui::mtWarning, ui::mbOK);
    limpa();
    Foca(e, m);
    return false;
}

CampoPesquisa MembroDevolucao(const char* edicao, const char* coluna, const char* botao, const char* pesquisa,
                              BuscaDescricao busca, const char* descricao, const char* mensagem)
{
    CampoPesquisa m;
    m.edicao = edicao;
    m.coluna = coluna;
    m.botao = botao;
    m.pesquisa = pesquisa;
    m.colunaBusca = 1;
    m.operador = 2;
    m.focaEdicao = false;
    m.busca = std::move(busca);
    m.colunaDescricao = descricao;
    m.mensagem = mensagem;
    return m;
}

CampoPesquisa CancelamentoComo(CampoPesquisa m, const char* colunaRecusada)
{
    m.saida = SaidaPesquisa::Q;
    m.propria = [colunaRecusada](EditorDePesquisa& e, const CampoPesquisa& membro) {
        return Cancelamento(e, membro, colunaRecusada);
    };
    return m;
}

CampoPesquisa BaixaDeCompensacao(CampoPesquisa m)
{
    m.saida = SaidaPesquisa::E;
    m.limpaCodigo = true;
    return m;
}

// The cancellation settings and their buttons, one pair each.
constexpr std::pair<const char*, const char*> kCancelamentos[] = {
    {"DBEdit95", "SpeedButton44"},
    {"DBEdit96", "b_OcorrenciaPagar"},
    {"DBEdit97", "b_EspeciedebitoComissao"},
};

}  // namespace

double retornaContaCorrente(double P_Empresa, double P_NumeroConta)
{
    db::Query consulta(F_ParametrosVendaDetalhe->MainTable->GetDatabase());
    for (const char* linha : {"SELECT SEQUENCIAL_CONTA_CORRENTE  ", "  FROM VORDA_FIN.CONTA_CORRENTE   ",
                              " WHERE NUMERO_CONTA    = :CONTA   ", "   AND CODIGO_EMPRESA  = :EMPRESA "})
        consulta.SQL.Add(linha);
    consulta.ParamByName("CONTA").SetAsFloat(P_NumeroConta);
    consulta.ParamByName("EMPRESA").SetAsFloat(P_Empresa);
    consulta.Open();
    return consulta.IsEmpty() || consulta.Fields(0).IsNull() ? 0 : consulta.Fields(0).AsFloat();
}

std::vector<CampoPesquisa> CamposPesquisaDevolucao()
{
    CampoPesquisa baixa = MembroDevolucao(
        "DBEdit23", "CODIGO_BAIXA_DEVOLUCAO", "b_BaixaDev",
        "SELECT Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\"  FROM Vorda_Fin.Tipo_Baixa "
        " WHERE Tipo = 'N' ORDER BY Descricao",
        {"VORDA_FIN.Tipo_Baixa", "Descricao", "Codigo_Tipo_Baixa", ""}, "DESCRICAO_BAIXA_DEVOLUCAO", "");
    baixa.colunaBusca = 2;
    baixa.operador = 1;
    baixa.focaEdicao = true;
    CampoPesquisa conta = MembroDevolucao(
        "DBEDT_Conta", "CONTA_BANCARIA", "B_ContaBancaria",
        "SELECT CR.NUMERO_CONTA \"Número Conta\"  ,      CR.NOME \"Nome\"                    FROM "
        "VORDA_FIN.CONTA_CORRENTE CR      WHERE CR.ATIVA              = 'S'      AND CR.CODIGO_EMPRESA =",
        {"VORDA_FIN.CONTA_CORRENTE", "NOME", "SEQUENCIAL_CONTA_CORRENTE", ""}, "DESCRICAO_CONTA",
        "Conta Corrente não localizada ou não cadastrada!");
    // The company's accounts, in the order of their numbers.
    conta.comando = [pesquisa = conta.pesquisa](EditorDePesquisa& e) {
        return ComandoDePesquisa(e, pesquisa) + "    ORDER BY CR.NUMERO_CONTA ";
    };
    conta.saida = SaidaPesquisa::Q;
    conta.propria = ContaDeCompensacao;
    return {
        baixa,
        CancelamentoComo(
            MembroDevolucao(
                "DBEdit95", "INSTRUCAO_COB_CANCELAMENTO", "SpeedButton44",
                " SELECT codigo_instrucao_cobranca \"Código\" ,         descricao \"Descrição\"                   "
                "FROM vorda_fin.instrucao_cobranca i         WHERE i.campo_modificacao = 'A'              and "
                "i.tipo_modificacao  = 'S'            ORDER BY \"Código\"                          ",
                {"vorda_fin.instrucao_cobranca", "descricao", "codigo_instrucao_cobranca",
                 "campo_modificacao = 'A' and  tipo_modificacao  = 'S'"},
                "desc_canc_cobranca_titulo", "Instrução de cobrança inválida ou não cadastrada como abatimento!"),
            "INSTRUCAO_COB_CANCELAMENTO"),
        CancelamentoComo(
            MembroDevolucao(
                "DBEdit96", "OCORRENCIA_PAGAR_CANCELAMENTO", "b_OcorrenciaPagar",
                " SELECT id_ocorrencia_pagar \"Código\" ,          descricao \"Descrição\"              FROM "
                "vorda_fin.ocorrencia_pagar        WHERE campo_modificacao = 'A'         order by \"Código\"      "
                "               ",
                {"vorda_fin.ocorrencia_pagar", "descricao", "id_ocorrencia_pagar", "campo_modificacao = 'A' "},
                "desc_ocorrencia_cancelamento", "Ocorrência titulo pagar inválida ou não cadastrada como abatimento!"),
            "OCORRENCIA_PAGAR_CANCELAMENTO"),
        CancelamentoComo(
            MembroDevolucao(
                "DBEdit97", "codigo_especie_credito", "b_EspeciedebitoComissao",
                "SELECT codigo_especie \"Código\" ,         nome           \"Descrição\"   FROM "
                "vorda_fin.especie_comissao  WHERE operacao = 'C'            ORDER BY \"Código\"                ",
                {"vorda_fin.especie_comissao", "nome", "codigo_especie", "operacao = 'C' "}, "desc_especie_cancel",
                "Espédie inválida ou não cadastrada como crédito!"),
            "ESPECIE_COMISSAO_CANCELAMENTO"),
        conta,
        BaixaDeCompensacao(MembroDevolucao(
            "DBEDT_BaixaReceber", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "B_BaixaReceber",
            " SELECT TB.CODIGO_TIPO_BAIXA \"Código\"  ,      CAST(TB.DESCRICAO AS VARCHAR2(60)) \"Descrição\"    FROM "
            "VORDA_FIN.TIPO_BAIXA TB         WHERE TB.TIPO    = 'CD'               AND TB.RECEBER = 1                ",
            {"VORDA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", "TIPO = 'CD' AND RECEBER = 1"},
            "DESCRICAO_RECEBER", "Tipo de Baixa Receber não localizado ou não permitido para a Operação!")),
        BaixaDeCompensacao(MembroDevolucao(
            "DBEDT_BaixaPagar", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "B_BaixaPagar",
            " SELECT TB.CODIGO_TIPO_BAIXA \"Código\"  ,      CAST(TB.DESCRICAO AS VARCHAR2(60)) \"Descrição\"    FROM "
            "VORDA_FIN.TIPO_BAIXA TB         WHERE TB.TIPO    = 'CD'               AND TB.PAGAR   = 1                ",
            {"VORDA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", "TIPO = 'CD' AND PAGAR = 1"}, "DESCRICAO_PAGAR",
            "Tipo de Baixa Pagar não localizado ou não permitido para operação!")),
    };
}

void PublicaDevolucao(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("DBCheckBox16Click", [](T& e, ui::Component*) { MostraBaixaDaDevolucao(e); });
}

// The return's settlement type is asked only while the return reduces the title; it keeps its
// value when hidden.
void MostraBaixaDaDevolucao(TF_ParametrosVendaDetalhe& e)
{
    const bool abate = e.Controle<ui::DBCheckBox>("DBCheckBox16").Checked();
    for (const char* controle : {"Label30", "DBEdit23", "b_BaixaDev", "DBText14"})
        e.Controle<ui::Control>(controle).SetVisible(abate);
}

// A cancellation setting once saved is not changed here: a filled one is locked with its button.
void BloqueiaCamposCancelamento(TF_ParametrosVendaDetalhe& e)
{
    for (const auto& [edicao, botao] : kCancelamentos) {
        auto& campo = e.Controle<ui::DBEdit>(edicao);
        const bool livre = campo.Text().empty();
        campo.SetEnabled(livre);
        campo.SetColor(livre ? ui::colors::Window : ui::colors::BtnFace);
        e.Controle<ui::SpeedButton>(botao).SetEnabled(livre);
    }
}

}  // namespace vorda::parametros_venda
