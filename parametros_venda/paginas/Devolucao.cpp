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

// Used before they are defined below.
void MostraBaixaDaDevolucao(TF_ParametrosVendaDetalhe& editor);
// The key of a company's bank account by its number; 0 when it has none.
double retornaContaCorrente(double P_Empresa, double P_NumeroConta);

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

namespace {

constexpr const char* kContasDaEmpresa =
    "SELECT CR.NUMERO_CONTA \"Número Conta\"  ,      CR.NOME \"Nome\"                    FROM "
    "VORDA_FIN.CONTA_CORRENTE CR      WHERE CR.ATIVA              = 'S'      AND CR.CODIGO_EMPRESA =";

}  // namespace

std::vector<CampoPesquisa> CamposPesquisaDevolucao()
{
    const CampoPesquisa baixa{
        .edicao = "DBEdit23",
        .coluna = "CODIGO_BAIXA_DEVOLUCAO",
        .botao = "b_BaixaDev",
        .pesquisa =
            "SELECT Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\"  FROM Vorda_Fin.Tipo_Baixa "
            " WHERE Tipo = 'N' ORDER BY Descricao",
        .colunaBusca = 2,
        .operador = 1,
        .focaEdicao = true,
        .busca = {"VORDA_FIN.Tipo_Baixa", "Descricao", "Codigo_Tipo_Baixa", ""},
        .colunaDescricao = "DESCRICAO_BAIXA_DEVOLUCAO",
        .mensagem = "",
    };
    const CampoPesquisa conta{
        .edicao = "DBEDT_Conta",
        .coluna = "CONTA_BANCARIA",
        .botao = "B_ContaBancaria",
        .pesquisa = kContasDaEmpresa,
        .colunaBusca = 1,
        .operador = 2,
        .focaEdicao = false,
        .saida = SaidaPesquisa::Propria,
        .busca = {"VORDA_FIN.CONTA_CORRENTE", "NOME", "SEQUENCIAL_CONTA_CORRENTE", ""},
        .colunaDescricao = "DESCRICAO_CONTA",
        .mensagem = "Conta Corrente não localizada ou não cadastrada!",
        .propria = ContaDeCompensacao,
        // The company's accounts, in the order of their numbers.
        .comando =
            [](EditorDePesquisa& e) {
                return ComandoDePesquisa(e, kContasDaEmpresa) + "    ORDER BY CR.NUMERO_CONTA ";
            },
    };
    return {
        baixa,
        CampoPesquisa{
            .edicao = "DBEdit95",
            .coluna = "INSTRUCAO_COB_CANCELAMENTO",
            .botao = "SpeedButton44",
            .pesquisa =
                " SELECT codigo_instrucao_cobranca \"Código\" ,         descricao \"Descrição\"                   "
                "FROM vorda_fin.instrucao_cobranca i         WHERE i.campo_modificacao = 'A'              and "
                "i.tipo_modificacao  = 'S'            ORDER BY \"Código\"                          ",
            .colunaBusca = 1,
            .operador = 2,
            .focaEdicao = false,
            .saida = SaidaPesquisa::Propria,
            .busca = {"vorda_fin.instrucao_cobranca", "descricao", "codigo_instrucao_cobranca",
                      "campo_modificacao = 'A' and  tipo_modificacao  = 'S'"},
            .colunaDescricao = "desc_canc_cobranca_titulo",
            .mensagem = "Instrução de cobrança inválida ou não cadastrada como abatimento!",
            .propria =
                [](EditorDePesquisa& e, const CampoPesquisa& membro) {
                    return Cancelamento(e, membro, "INSTRUCAO_COB_CANCELAMENTO");
                }},
        CampoPesquisa{
            .edicao = "DBEdit96",
            .coluna = "OCORRENCIA_PAGAR_CANCELAMENTO",
            .botao = "b_OcorrenciaPagar",
            .pesquisa =
                " SELECT id_ocorrencia_pagar \"Código\" ,          descricao \"Descrição\"              FROM "
                "vorda_fin.ocorrencia_pagar        WHERE campo_modificacao = 'A'         order by \"Código\"      "
                "               ",
            .colunaBusca = 1,
            .operador = 2,
            .focaEdicao = false,
            .saida = SaidaPesquisa::Propria,
            .busca = {"vorda_fin.ocorrencia_pagar", "descricao", "id_ocorrencia_pagar", "campo_modificacao = 'A' "},
            .colunaDescricao = "desc_ocorrencia_cancelamento",
            .mensagem = "Ocorrência titulo pagar inválida ou não cadastrada como abatimento!",
            .propria =
                [](EditorDePesquisa& e, const CampoPesquisa& membro) {
                    return Cancelamento(e, membro, "OCORRENCIA_PAGAR_CANCELAMENTO");
                }},
        CampoPesquisa{
            .edicao = "DBEdit97",
            .coluna = "codigo_especie_credito",
            .botao = "b_EspeciedebitoComissao",
            .pesquisa =
                "SELECT codigo_especie \"Código\" ,         nome           \"Descrição\"   FROM "
                "vorda_fin.especie_comissao  WHERE operacao = 'C'            ORDER BY \"Código\"                ",
            .colunaBusca = 1,
            .operador = 2,
            .focaEdicao = false,
            .saida = SaidaPesquisa::Propria,
            .busca = {"vorda_fin.especie_comissao", "nome", "codigo_especie", "operacao = 'C' "},
            .colunaDescricao = "desc_especie_cancel",
            .mensagem = "Espédie inválida ou não cadastrada como crédito!",
            .propria =
                [](EditorDePesquisa& e, const CampoPesquisa& membro) {
                    return Cancelamento(e, membro, "ESPECIE_COMISSAO_CANCELAMENTO");
                }},
        conta,
        CampoPesquisa{
            .edicao = "DBEDT_BaixaReceber",
            .coluna = "TIPO_BAIXA_COMPEN_DEV_RECEBER",
            .botao = "B_BaixaReceber",
            .pesquisa = " SELECT TB.CODIGO_TIPO_BAIXA \"Código\"  ,      CAST(TB.DESCRICAO AS VARCHAR2(60)) "
                        "\"Descrição\"    FROM "
                        "VORDA_FIN.TIPO_BAIXA TB         WHERE TB.TIPO    = 'CD'               AND TB.RECEBER = 1      "
                        "          ",
            .colunaBusca = 1,
            .operador = 2,
            .focaEdicao = false,
            .saida = SaidaPesquisa::Existente,
            .busca = {"VORDA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", "TIPO = 'CD' AND RECEBER = 1"},
            .colunaDescricao = "DESCRICAO_RECEBER",
            .mensagem = "Tipo de Baixa Receber não localizado ou não permitido para a Operação!",
            .limpaCodigo = true},
        CampoPesquisa{.edicao = "DBEDT_BaixaPagar",
                      .coluna = "TIPO_BAIXA_COMPEN_DEV_PAGAR",
                      .botao = "B_BaixaPagar",
                      .pesquisa = " SELECT TB.CODIGO_TIPO_BAIXA \"Código\"  ,      CAST(TB.DESCRICAO AS VARCHAR2(60)) "
                                  "\"Descrição\"    FROM "
                                  "VORDA_FIN.TIPO_BAIXA TB         WHERE TB.TIPO    = 'CD'               AND TB.PAGAR  "
                                  " = 1                ",
                      .colunaBusca = 1,
                      .operador = 2,
                      .focaEdicao = false,
                      .saida = SaidaPesquisa::Existente,
                      .busca = {"VORDA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", "TIPO = 'CD' AND PAGAR = 1"},
                      .colunaDescricao = "DESCRICAO_PAGAR",
                      .mensagem = "Tipo de Baixa Pagar não localizado ou não permitido para operação!",
                      .limpaCodigo = true},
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

PaginaDoEditor PaginaDevolucao()
{
    return {.nome = "Devolução Nota de Saída",
            .pesquisas = CamposPesquisaDevolucao(),
            .publica = PublicaDevolucao,
            .passos = {{16, 1, MostraBaixaDaDevolucao}, {25, 1, BloqueiaCamposCancelamento}},
            .aoNovo = BloqueiaCamposCancelamento};
}

}  // namespace vorda::parametros_venda
