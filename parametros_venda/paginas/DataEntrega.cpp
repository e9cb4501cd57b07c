// The "Pedido" page's delivery dates: the weekly table of the earliest delivery an order may ask
// for, its exception tables per sales region, product line or delivery window, and the users
// exempt from it. The tables are written to the database at once; the switch and the kind of
// exception are columns of the company row, saved with it.
#include <algorithm>
#include <string>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "frame_parametros/RotinasXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "parametros_venda/paginas/UsuariosDaEmpresa.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

// Used before they are defined below.
void HabilitaExcecoesDataEntrega(TF_ParametrosVendaDetalhe& editor);
void MontaAbasDataEntrega(TF_ParametrosVendaDetalhe& editor, double Sequencial);

namespace {

using T = TF_ParametrosVendaDetalhe;

db::Query& Lista(T& e, const char* nome)
{
    return e.Controle<ui::QueryComponent>(nome);
}

ui::TabControl& Abas(T& e)
{
    return e.Controle<ui::TabControl>("tabControlDataEntrega");
}

std::string Empresa(T& e)
{
    return std::to_string(static_cast<long long>(e.Chave("CODIGO_EMPRESA")));
}

// The exception kinds: the key column each fills, the search of the keys without a table yet.
struct TipoDeExcecao {
    const char* tipo;
    const char* chave;
};
constexpr TipoDeExcecao kTipos[] = {
    {"R", "SEQUENCIAL_REGIAO_VENDA"},
    {"J", "ID_JANELA_ENTREGA"},
    {"L", "SEQUENCIAL_LINHA"},
};

// Any kind but a region or a window is a product line.
const TipoDeExcecao& Tipo(T& e)
{
    const std::string tipo = e.MainTable->FieldByName("TIPO_VALIDACAO_DATA_ENTREGA").AsString();
    for (const TipoDeExcecao& t : kTipos)
        if (tipo == t.tipo) return t;
    return kTipos[2];
}

std::string PesquisaDoTipo(T& e, const TipoDeExcecao& tipo)
{
    const std::string empresa = Empresa(e);
    if (std::string_view(tipo.tipo) == "R")
        return "SELECT RV.SEQUENCIAL_REGIAO_VENDA \"Código\",        RV.NOME \"Descrição\"   FROM "
               "VORDA_FIN.REGIAO_VENDA "
               "RV  WHERE RV.CODIGO_EMPRESA =  " +
               empresa +
               "   AND NOT EXISTS (SELECT 1                      FROM VORDA_VEN.PARAMETROS_DT_ENTREGA_PED P        "
               "             WHERE P.CODIGO_EMPRESA = RV.CODIGO_EMPRESA                       AND "
               "P.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA)   ORDER BY RV.NOME ASC ";
    if (std::string_view(tipo.tipo) == "J")
        return "SELECT J.ID_JANELA_ENTREGA \"Código\",        J.DESCRICAO \"Descrição\"   FROM "
               "VORDA_VEN.JANELA_ENTREGA J "
               " WHERE J.ATIVO = 1   AND NOT EXISTS (SELECT 1                      FROM "
               "VORDA_VEN.PARAMETROS_DT_ENTREGA_PED P                     WHERE P.CODIGO_EMPRESA = " +
               empresa +
               "                      AND P.ID_JANELA_ENTREGA = J.ID_JANELA_ENTREGA)   ORDER BY J.DESCRICAO ASC ";
    return "SELECT L.CODIGO_LINHA \"Código\",        L.DESCRICAO  \"Descrição\"   FROM VORDA_VEN.LINHA L  WHERE NOT "
           "EXISTS (SELECT 1                      FROM VORDA_VEN.PARAMETROS_DT_ENTREGA_PED P                     WHERE "
           "P.CODIGO_EMPRESA = " +
           empresa + "                      AND P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA )   ORDER BY L.DESCRICAO  ASC ";
}

// Statements on the rule table, written at once in a transaction of their own unless one is open.
void EscreveJa(T& e, const std::function<void(db::Database&)>& escreve)
{
    db::Database& banco = *e.MainTable->GetDatabase();
    const bool propria = !banco.InTransaction();
    if (propria) banco.StartTransaction();
    try {
        escreve(banco);
        if (propria) banco.Commit();
    } catch (...) {
        if (propria && banco.InTransaction()) banco.Rollback();
        throw;
    }
}

void Executa(db::Database& banco, const std::string& sql, const std::vector<std::pair<std::string, double>>& valores)
{
    db::Query comando(&banco);
    comando.SQL.Add(sql);
    for (const auto& [nome, valor] : valores) comando.ParamByName(nome).SetAsFloat(valor);
    comando.ExecSQL();
}

double Fracao(int horas, int minutos)
{
    return horas / 24.0 + minutos / 1440.0;
}

// The company's general table as a new company starts it: Sunday to Friday until 17:00 one day,
// after it two; Saturday until 11:00 two days, after it three.
void InsereDataEntregaGeral(T& e)
{
    EscreveJa(e, [&e](db::Database& banco) {
        db::Query existe(&banco);
        existe.SQL.Add(
            "SELECT COUNT(*) QTD FROM VORDA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "
            "AND SEQUENCIAL_REGIAO_VENDA IS NULL AND SEQUENCIAL_LINHA IS NULL AND ID_JANELA_ENTREGA IS NULL");
        existe.ParamByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
        existe.Open();
        if (existe.FieldByName("QTD").AsInteger() > 0) return;
        for (int dia = 1; dia <= 7; ++dia) {
            const bool sabado = dia == 7;
            const double hora = sabado ? Fracao(11, 0) : Fracao(17, 0);
            const int dias = sabado ? 2 : 1;
            Executa(banco,
                    "INSERT INTO VORDA_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, "
                    "DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS) VALUES "
                    "(VORDA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, :CODIGO_EMPRESA, :DIA, :HORA, :DIAS, :HORA, "
                    ":APOS)",
                    {{"CODIGO_EMPRESA", e.Chave("CODIGO_EMPRESA")},
                     {"DIA", dia},
                     {"HORA", hora},
                     {"DIAS", dias},
                     {"APOS", dias + 1}});
        }
    });
}

// A copy of the general table under one exception key.
void InsereExcecaoDataEntrega(T& e, const TipoDeExcecao& tipo, double chave)
{
    EscreveJa(e, [&](db::Database& banco) {
        Executa(
            banco,
            std::string("INSERT INTO VORDA_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, "
                        "CODIGO_EMPRESA, DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS, ") +
                tipo.chave +
                ") SELECT VORDA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, CODIGO_EMPRESA, DIA_SEMANA, ATE_HORARIO, "
                "ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS, :CHAVE FROM VORDA_VEN.PARAMETROS_DT_ENTREGA_PED "
                "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SEQUENCIAL_REGIAO_VENDA IS NULL AND SEQUENCIAL_LINHA "
                "IS NULL AND ID_JANELA_ENTREGA IS NULL ORDER BY DIA_SEMANA",
            {{"CHAVE", chave}, {"CODIGO_EMPRESA", e.Chave("CODIGO_EMPRESA")}});
    });
}

void HabilitaFormaDeExcecao(T& e)
{
    e.Controle<ui::Control>("rdgTipoValidacaoData").SetEnabled(Abas(e).Tabs().Count() == 1);
}

// Set while the switch is put back, so that its own handler does not run again.
bool repondoAtivacao = false;

// "Ativar" is a column of the row, saved with it by the editor's one save; only the rule tables
// are written at once. Turning it off deletes every table after the question; No puts back the
// box alone, the row's other changes stay.
void AtivarDataEntregaChange(T& e, ui::Component*)
{
    // A user's click finds the row in edit; a row read again or cancelled does not act.
    if (repondoAtivacao || !e.Showing() || !e.MainTable || !Editando(*e.MainTable) || e.NO_Update) return;
    auto& caixa = e.Controle<ui::DBCheckBox>("ckbValidarDataEntregaPedido");
    db::Field& coluna = e.MainTable->FieldByName("VALIDAR_DATA_ENTREGA_PEDIDO");
    if (caixa.Checked()) {
        coluna.SetAsString("1");
        InsereDataEntregaGeral(e);
        HabilitaExcecoesDataEntrega(e);
    } else {
        db::Query& tabela = Lista(e, "Q_TabelaHorariosDataEntrega");
        const bool temLinhas = tabela.Active() && !tabela.IsEmpty();
        if (temLinhas && ui::MessageDlg("Atenção! Está operação irá excluir toda a parametrização de Data Entrega. "
                                        "Deseja continuar?",
                                        ui::mtWarning, ui::mbYesNo) != ui::mrYes) {
            repondoAtivacao = true;
            coluna.SetAsString("1");
            caixa.SetChecked(true);
            repondoAtivacao = false;
        } else {
            coluna.SetAsString("0");
            if (temLinhas)
                EscreveJa(e, [&e](db::Database& banco) {
                    Executa(banco,
                            "DELETE FROM VORDA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                            {{"CODIGO_EMPRESA", e.Chave("CODIGO_EMPRESA")}});
                });
            HabilitaExcecoesDataEntrega(e);
            Abas(e).Tabs().Clear();
        }
    }
    HabilitaFormaDeExcecao(e);
}

double SequencialDaAba(T& e)
{
    db::Query& abas = Lista(e, "Q_DescricaoAbaDataEntrega");
    if (!abas.Active() || !abas.Locate("INDICE", db::Variant::Integer(Abas(e).TabIndex()))) return 0;
    return abas.FieldByName("SEQUENCIAL").AsFloat();
}

void tabControlDataEntregaChange(T& e, ui::Component*)
{
    const double sequencial = SequencialDaAba(e);
    const TipoDeExcecao& tipo = Tipo(e);
    db::Query& tabela = Lista(e, "Q_TabelaHorariosDataEntrega");
    tabela.Close();
    tabela.ParamByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
    for (const TipoDeExcecao& t : kTipos) tabela.ParamByName(t.chave).SetAsFloat(&t == &tipo ? sequencial : 0);
    tabela.Open();
    e.Controle<ui::Control>("btnAdicionarExcecaoRegiaoVenda").SetEnabled(true);
    e.Controle<ui::Control>("btnExcluirExcecaoRegiaoVenda").SetEnabled(sequencial > 0);
}

// A new exception copies the general table; the row's pending change is saved first, through
// the editor's save, so that the table never names a company row the database lacks.
void AdicionaExcecao(T& e)
{
    if (e.NO_Update) return;
    if (Editando(*e.MainTable)) {
        e.Grava();
        e.MainTable->Edit();
    }
    if (!e.Controle<ui::Control>("btnAdicionarExcecaoRegiaoVenda").Enabled()) return;
    const TipoDeExcecao& tipo = Tipo(e);
    db::Variant escolhido =
        frame_parametros::F_PesquisaGlobalXE->Open(PesquisaDoTipo(e, tipo), 1, 2, 2, frame_parametros::pgWordSearch);
    if (!escolhido.IsNull() && std::string_view(tipo.tipo) == "L")
        escolhido = frame_parametros::Busca("VORDA_VEN.LINHA", "SEQUENCIAL_LINHA", "CODIGO_LINHA", "", escolhido);
    if (!escolhido.IsNull()) {
        InsereExcecaoDataEntrega(e, tipo, escolhido.AsFloat());
        MontaAbasDataEntrega(e, escolhido.AsFloat());
    }
    HabilitaFormaDeExcecao(e);
}

void ExcluiExcecao(T& e)
{
    if (e.NO_Update) return;
    auto& forma = e.Controle<ui::DBRadioGroup>("rdgTipoValidacaoData");
    ui::TabControl& abas = Abas(e);
    const std::string item = forma.ItemIndex() >= 0 ? forma.Items()[forma.ItemIndex()] : std::string();
    const std::string aba = abas.TabIndex() >= 0 ? abas.Tabs()[abas.TabIndex()] : std::string();
    if (ui::MessageDlg("Deseja excluir a Exceção por " + item + " (" + aba + ")?", ui::mtConfirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    db::Query& tabela = Lista(e, "Q_TabelaHorariosDataEntrega");
    if (abas.TabIndex() > 0 && tabela.Active() && !tabela.IsEmpty()) {
        const TipoDeExcecao& tipo = Tipo(e);
        const double chave = tabela.FieldByName(tipo.chave).AsFloat();
        EscreveJa(e, [&](db::Database& banco) {
            Executa(banco,
                    std::string("DELETE FROM VORDA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = "
                                ":CODIGO_EMPRESA AND ") +
                        tipo.chave + " = :CHAVE",
                    {{"CODIGO_EMPRESA", e.Chave("CODIGO_EMPRESA")}, {"CHAVE", chave}});
        });
        MontaAbasDataEntrega(e, 0);
    }
    HabilitaFormaDeExcecao(e);
}

// The hour typed decides both hours of the day's row; the days after it are one more.
void TabelaBeforePost(T& e, db::DataSet& linha)
{
    if (e.NO_Update) app::Abort();
    std::string ate = linha.FieldByName("DESC_ATE_HORARIO").AsString();
    std::replace(ate.begin(), ate.end(), '_', '0');
    const double fracao = frame_parametros::HoraParaFracaoDia(ate);
    linha.FieldByName("ATE_HORARIO").SetAsFloat(fracao);
    linha.FieldByName("DESC_APOS_HORARIO").SetValue(linha.FieldByName("DESC_ATE_HORARIO").Value());
    linha.FieldByName("APOS_HORARIO").SetAsFloat(fracao);
    const db::Field& dias = linha.FieldByName("ATE_NUMERO_DIAS");
    linha.FieldByName("APOS_NUMERO_DIAS").SetAsInteger((dias.IsNull() ? 0 : dias.AsInteger()) + 1);
}

void GravaLinhaDaTabela(T&, db::DataSet& linha)
{
    auto& tabela = dynamic_cast<db::Query&>(linha);
    tabela.ApplyUpdates();
    tabela.CommitUpdates();
}

void ValidaHoraDaCelula(T&, ui::Component*, db::Variant& valor, std::string& texto, bool& erro)
{
    if (valor.IsNull()) return;
    std::string hora = valor.AsString();
    std::replace(hora.begin(), hora.end(), '_', '0');
    const auto parte = [&hora](std::size_t inicio) -> int {
        if (hora.size() < inicio + 2) return 0;
        const std::string digitos = hora.substr(inicio, 2);
        if (!std::all_of(digitos.begin(), digitos.end(), [](char c) { return c >= '0' && c <= '9'; })) return 99;
        return std::stoi(digitos);
    };
    if (parte(0) <= 23 && parte(3) <= 59) return;
    erro = true;
    texto = kHoraInvalida;
}

const UsuariosDaEmpresa kExcecoesDataEntrega{
    .consulta = "Q_ExcecoesUsuarioDataEntrega",
    .sequencia = "VORDA_VEN.SQ_USUARIO_EXCECAO_DT_ENTREGA",
    .chave = "ID_USUARIO_EXCECAO_DT_ENTREGA",
    .pesquisa =
        "SELECT F.USERNAME \"Usuário\" FROM VORDA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL   AND "
        "NOT EXISTS(SELECT 1 FROM VORDA_VEN.USUARIO_EXCECAO_DT_ENTREGA PC WHERE PC.USUARIO = F.USERNAME AND "
        "PC.CODIGO_EMPRESA = ",
    .depoisDaEmpresa = ")",
    .pergunta = "Deseja excluir o registro?",
    .iconeDaPergunta = ui::mtConfirmation,
};

}  // namespace

void HabilitaExcecoesDataEntrega(TF_ParametrosVendaDetalhe& e)
{
    const bool valida = e.Chave("VALIDAR_DATA_ENTREGA_PEDIDO") == 1;
    for (const char* controle :
         {"btnAdicionarExcecaoRegiaoVenda", "btnExcluirExcecaoRegiaoVenda", "tabControlDataEntrega"})
        e.Controle<ui::Control>(controle).SetEnabled(valida);
    if (valida) {
        MontaAbasDataEntrega(e, 0);
        return;
    }
    Lista(e, "Q_TabelaHorariosDataEntrega").Close();
    Lista(e, "Q_DescricaoAbaDataEntrega").Close();
}

void MontaAbasDataEntrega(TF_ParametrosVendaDetalhe& e, double Sequencial)
{
    db::Query& descricoes = Lista(e, "Q_DescricaoAbaDataEntrega");
    descricoes.Close();
    descricoes.ParamByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
    descricoes.Open();
    ui::TabControl& abas = Abas(e);
    abas.Tabs().Clear();
    int escolhida = 0;
    for (descricoes.First(); !descricoes.Eof(); descricoes.Next()) {
        const auto indice =
            static_cast<std::size_t>(std::max<long long>(0, descricoes.FieldByName("INDICE").AsInteger()));
        abas.Tabs().Insert(std::min(indice, abas.Tabs().Count()), descricoes.FieldByName("DESCRICAO").AsString());
        if (descricoes.FieldByName("SEQUENCIAL").AsFloat() == Sequencial)
            escolhida = static_cast<int>(descricoes.FieldByName("INDICE").AsInteger());
    }
    abas.SetTabIndex(abas.Tabs().Count() == 0 ? -1
                                              : std::min<int>(escolhida, static_cast<int>(abas.Tabs().Count()) - 1));
    tabControlDataEntregaChange(e, &abas);
}

// The caption reads after its box, as the row of switches above it does.
void PreparaDataEntrega(TF_ParametrosVendaDetalhe& e)
{
    e.Controle<ui::DBCheckBox>("ckbValidarDataEntregaPedido").SetAlignment(ui::Alignment::Left);
}

void HabilitaFormaDeExcecaoDaLinha(TF_ParametrosVendaDetalhe& e)
{
    HabilitaFormaDeExcecao(e);
}

void PublicaDataEntrega(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("cxDBCheckBox1PropertiesEditValueChanged", AtivarDataEntregaChange);
    p.DataHandler<T, ui::Component*>("tabControlDataEntregaChange", tabControlDataEntregaChange);
    p.DataHandler<T, ui::Component*>("btnAdicionarExcecaoRegiaoVendaClick",
                                     [](T& e, ui::Component*) { AdicionaExcecao(e); });
    p.DataHandler<T, ui::Component*>("btnExcluirExcecaoRegiaoVendaClick",
                                     [](T& e, ui::Component*) { ExcluiExcecao(e); });
    p.DataHandler<T, db::DataSet&>("Q_TabelaHorariosDataEntregaBeforePost", TabelaBeforePost);
    p.DataHandler<T, db::DataSet&>("Q_TabelaHorariosDataEntregaAfterPost", GravaLinhaDaTabela);
    p.DataHandler<T, ui::Component*, db::Variant&, std::string&, bool&>(
        "cxGridDataEntregaPedidoDBTableView1DESC_ATE_HORARIOPropertiesValidate", ValidaHoraDaCelula);
    p.DataHandler<T, db::DataSet&>("Q_ExcecoesUsuarioDataEntregaBeforeOpen", [](T& e, db::DataSet& d) {
        dynamic_cast<db::Query&>(d).ParamByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
    });
    p.DataHandler<T, db::DataSet&>("Q_ExcecoesUsuarioDataEntregaAfterInsert",
                                   [](T& e, db::DataSet&) { NovoUsuario(e, kExcecoesDataEntrega); });
    p.DataHandler<T, ui::Component*>("SpeedButton45Click",
                                     [](T& e, ui::Component*) { AdicionaUsuario(e, kExcecoesDataEntrega); });
    p.DataHandler<T, ui::Component*>("SpeedButton46Click",
                                     [](T& e, ui::Component*) { ExcluiUsuario(e, kExcecoesDataEntrega); });
}

PaginaDoEditor PaginaDataEntrega()
{
    return {
        .nome = "Data Entrega",
        .publica = PublicaDataEntrega,
        .passos = {{5, 1, PreparaDataEntrega},
                   {32, 2, HabilitaExcecoesDataEntrega},
                   {39, 1, HabilitaFormaDeExcecaoDaLinha}},
        // The table's hour cells refuse an unfinished hour with their own message too.
        .aoCriar =
            [](T& e) {
                for (const char* coluna : {"cxGridDataEntregaPedidoDBTableView1DESC_ATE_HORARIO",
                                           "cxGridDataEntregaPedidoDBTableView1DESC_APOS_HORARIO"})
                    e.Controle<ui::GridColumn>(coluna).SetRefusalNote(kHoraInvalida);
            },
    };
}

}  // namespace vorda::parametros_venda
