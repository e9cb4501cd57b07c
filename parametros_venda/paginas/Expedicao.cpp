// The "Expedição" page: one vertical grid of the company's shipping settings, whose sub-levels
// are editable only while their switch is on, and the two dialogs it opens (the tendal
// exceptions and the workstations allowed per kind of goods).
#include <string>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"
#include "parametros_venda/U_ParametrosVendaDetalheExcecoes.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/db/Query.h"
#include "platform/ui/Publisher.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::parametros_venda {

TF_ParametrosVendaDetalheExcecoes* F_ParametrosVendaDetalheExcecoes = nullptr;
TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao* F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao = nullptr;

namespace {

using T = TF_ParametrosVendaDetalhe;

constexpr const char* kEstiloNormal = "cxStyle2";
constexpr const char* kEstiloTravado = "cxStyle3";

void Escreve(T& e, const char* coluna, const db::Variant& valor)
{
    e.MainTable->Edit();
    e.MainTable->FieldByName(coluna).SetValue(valor);
}

// A text read as a whole number, 0 when it is none.
int InteiroDoTexto(const std::string& texto)
{
    try {
        return static_cast<int>(std::stol(texto));
    } catch (const std::exception&) {
        return 0;
    }
}

// A switch's new value as the grid holds it.
int ValorInteiro(const db::Field& campo)
{
    return campo.IsNull() ? 0 : InteiroDoTexto(campo.AsString());
}

// A switch of the grid and the sub-level row that follows it; once switched off the sub-level
// is locked and, unless told, loses its value.
struct TravaDaExpedicao {
    const char* handler;
    const char* coluna;
    const char* linha;
    const char* limpa;       // the column cleared when switched off; nullptr keeps it
    bool soEdicaoEConteudo;  // the row's read-only flag is left as it is
};

constexpr TravaDaExpedicao kTravas[] = {
    {"cxDBVerticalGrid1TRAVA_DATA_VALIDADE_EXPEDICAOEditPropertiesEditValueChanged", "TRAVA_DATA_VALIDADE_EXPEDICAO",
     "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA", nullptr, false},
    {"cxDBVerticalGrid1DBEditorRow2EditPropertiesEditValueChanged", "UTILIZA_REMESSA_ARMAZENAGEM",
     "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM", "DIRETORIO_ARQUIVO_ARMAZENAGEM", true},
    {"cxDBVerticalGrid1DBEditorRow2EditPropertiesEditValueChanged", "UTILIZA_REMESSA_ARMAZENAGEM",
     "VG_TIPO_MOV_DEV_ARMAZEM", nullptr, false},
    {"cxDBVerticalGrid1DBEditorRow3EditPropertiesEditValueChanged", "UTILIZA_AREA_SEPARACAO", "VG_ID_CAMARA_SEPARACAO",
     "ID_CAMARA_SEPARACAO", false},
    {"VG_TIPO_TAMANHO_ETIQUETA_LOTEEditPropertiesEditValueChanged", "TIPO_TAMANHO_ETIQUETA_LOTE",
     "VG_QUANTIDADE_ITENS_ETQ_LOTE", "QUANTIDADE_ITENS_ETQ_LOTE", false},
    {"VG_TIPO_TAMANHO_CARRINHOEditPropertiesEditValueChanged", "TIPO_TAMANHO_CARRINHO", "VG_QUANTIDADE_ITENS_CARRINHO",
     "QUANTIDADE_ITENS_CARRINHO", false},
    {"VG_UTILIZA_ETIQUETA_VEICULOEditPropertiesEditValueChanged", "UTILIZA_ETIQUETA_VEICULO",
     "VG_ID_LAYOUT_ETQ_CAMINHAO", "ID_LAYOUT_ETQ_CAMINHAO", false},
    {"VG_AtivarPesagemPalletAntesExpedicaoEditPropertiesEditValueChanged", "ATIVAR_PESO_PALLET_EXPEDICAO",
     "VG_LayoutEtiquetaPesagemPallet", "ID_ETIQUETA_PESAGEM_PALLET", false},
};

void AplicaTravas(T& e, const std::string& handler)
{
    for (const TravaDaExpedicao& t : kTravas) {
        if (handler != t.handler) continue;
        const bool ligado = ValorInteiro(e.MainTable->FieldByName(t.coluna)) != 0;
        auto& linha = e.Controle<ui::VerticalGridRow>(t.linha);
        linha.SetEditing(ligado);
        if (!t.soEdicaoEConteudo) linha.SetReadOnly(!ligado);
        linha.SetContentStyle(ligado ? kEstiloNormal : kEstiloTravado);
        if (!ligado && t.limpa) Escreve(e, t.limpa, db::Variant());
    }
}

// Only a scale reads the traceability label; only a traceability label tells the animal's sex.
void TipoExpedicao(T& e)
{
    auto& rastreabilidade = e.Controle<ui::VerticalGridRow>("cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST");
    const bool leitor = e.MainTable->FieldByName("TIPO_EXPEDICAO").AsString() == "L";
    rastreabilidade.SetVisible(!leitor);
    if (leitor) Escreve(e, "UTILIZA_ETIQUETA_RAST", db::Variant::Integer(0));
}

void EtiquetaRastreabilidade(T& e)
{
    auto& sexo = e.Controle<ui::VerticalGridRow>("cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO");
    const bool usa = ValorInteiro(e.MainTable->FieldByName("UTILIZA_ETIQUETA_RAST")) == 1;
    sexo.SetVisible(usa);
    if (!usa) Escreve(e, "VALIDAR_SEXO_PRODUTO_EXPEDICAO", db::Variant::Integer(0));
}

// A Líder scale prints no label by itself; any other does.
void EtiquetaAutomatica(T& e)
{
    const bool lider = e.MainTable->FieldByName("TIPO_BALANCA_EXPEDICAO").AsString() == "L";
    Escreve(e, "IMPRESSAO_ETIQUETA_AUTOMATICO", db::Variant::Integer(lider ? 0 : 1));
}

void BotaoDasExcecoes(T& e, bool ligado)
{
    e.Controle<ui::VerticalGridRow>("VG_EXCECOES").SetButtonEnabled(0, ligado);
}

void BotoesDasEstacoes(T& e, bool ligado)
{
    for (const char* linha : {"VG_ESTACOES_TRABALHO_CAIXARIA", "VG_ESTACOES_TRABALHO_CARNE_OSSO"})
        e.Controle<ui::VerticalGridRow>(linha).SetButtonEnabled(0, ligado);
}

void RecarregaExcecoes(T& e)
{
    auto& excecoes = e.Controle<ui::QueryComponent>("Q_ExcecoesExpedicao");
    excecoes.Close();
    excecoes.ParamByName("codigo_empresa").SetAsInteger(static_cast<int>(e.Chave("CODIGO_EMPRESA")));
    excecoes.Open();
    TextoExcecoesExpedicao = excecoes.IsEmpty() ? "" : excecoes.FieldByName("excecoes").AsString();
}

// The tendal exceptions exist only while the weight is confirmed; the dialog writes each change
// at once, and the row's text is read again afterwards.
void AbreExcecoes(T& e)
{
    if (e.Chave("CONFIRMA_PESO_EXPEDICAO_TENDAL") != 1) return;
    ui::Create<TF_ParametrosVendaDetalheExcecoes>(&e, &F_ParametrosVendaDetalheExcecoes);
    try {
        db::Query& lista = *F_ParametrosVendaDetalheExcecoes->Q_ParametrosProdutoExpedicao;
        lista.Close();
        lista.ParamByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
        lista.Open();
        F_ParametrosVendaDetalheExcecoes->ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_ParametrosVendaDetalheExcecoes);
        throw;
    }
    ui::FreeAndNil(F_ParametrosVendaDetalheExcecoes);
    RecarregaExcecoes(e);
}

// The dialog's rows refer to the company row, so a row being edited is saved first (a refusal of
// the save rules stops here, the row staying in edit).
void AbreEstacoes(T& e, int caixaria)
{
    if (Editando(*e.MainTable)) {
        e.Grava();
        e.MainTable->Edit();
    }
    ui::Create<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao>(&e,
                                                                   &F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao);
    try {
        F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao->v_caixaria = caixaria;
        F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao->ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao);
        throw;
    }
    ui::FreeAndNil(F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao);
}

std::string ListaEstacoes(T& e, const char* permissao, double CodigoEmpresa)
{
    db::Query estacoes(e.MainTable->GetDatabase());
    estacoes.SQL.Add(std::string("select listagg(pb.nome_alias, ';') within group (order by pb.nome_alias) "
                                 "estacoes_trabalho  from vorda_pcp.parametro_balanca pb  where pb.codigo_empresa = "
                                 ":codigo_empresa    and exists (select 1 from vorda_ven.parametros_estacao_expedicao "
                                 "pe where pe.id_parametro_balanca = pb.id_parametro_balanca and pe.") +
                     permissao + " = 1)");
    estacoes.ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresa);
    estacoes.Open();
    return estacoes.IsEmpty() ? "" : estacoes.FieldByName("estacoes_trabalho").AsString();
}

}  // namespace

// The names of the company's workstations allowed for boxed goods (bone-in meat), ";" between
// them in alphabetical order; empty when none.
void ListaEstacoesCaixaria(TF_ParametrosVendaDetalhe& editor, std::string& Texto, double CodigoEmpresa)
{
    Texto = ListaEstacoes(editor, "permite_caixaria", CodigoEmpresa);
}

void ListaEstacoesCarneOsso(TF_ParametrosVendaDetalhe& editor, std::string& Texto, double CodigoEmpresa)
{
    Texto = ListaEstacoes(editor, "permite_carne_com_osso", CodigoEmpresa);
}

void PublicaExpedicao(ui::Publisher& p)
{
    for (const TravaDaExpedicao& t : kTravas) {
        const std::string handler = t.handler;
        p.DataHandler<T, ui::Component*>(handler, [handler](T& e, ui::Component*) { AplicaTravas(e, handler); });
    }
    p.DataHandler<T, ui::Component*>("cxDBVerticalGrid1TIPO_EXPEDICAOEditPropertiesEditValueChanged",
                                     [](T& e, ui::Component*) { TipoExpedicao(e); });
    p.DataHandler<T, ui::Component*>("cxDBVerticalGrid1UTILIZA_ETIQUETA_RASTEditPropertiesEditValueChanged",
                                     [](T& e, ui::Component*) { EtiquetaRastreabilidade(e); });
    for (const char* handler : {"cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAOEditPropertiesEditValueChanged",
                                "cxDBVerticalGrid1FECHAMENTO_EXPEDICAOEditPropertiesEditValueChanged"})
        p.DataHandler<T, ui::Component*>(handler, [](T& e, ui::Component*) { EtiquetaAutomatica(e); });
    p.DataHandler<T, ui::Component*>(
        "cxDBVerticalGrid1DBEditorRow8EditPropertiesEditValueChanged", [](T& e, ui::Component*) {
            BotaoDasExcecoes(e, ValorInteiro(e.MainTable->FieldByName("CONFIRMA_PESO_EXPEDICAO_TENDAL")) == 1);
        });
    p.DataHandler<T, ui::Component*>(
        "VG_ATIVA_PERMISSAO_ESTACAO_TRABALHOEditPropertiesEditValueChanged", [](T& e, ui::Component*) {
            BotoesDasEstacoes(e, ValorInteiro(e.MainTable->FieldByName("PERMISSAO_ESTACAO_EXPEDICAO")) == 1);
        });
    // The bone-in meat row's text is the user's own (the row is bound to no column): its button
    // follows what was typed.
    p.DataHandler<T, ui::Component*>(
        "VG_ESTACOES_TRABALHO_CARNE_OSSOEditPropertiesEditValueChanged", [](T& e, ui::Component*) {
            auto& linha = e.Controle<ui::VerticalGridRow>("VG_ESTACOES_TRABALHO_CARNE_OSSO");
            const db::Variant& digitado = linha.EditValue();
            linha.SetButtonEnabled(0, !digitado.IsNull() && InteiroDoTexto(digitado.AsString()) == 1);
        });
    p.DataHandler<T, ui::Component*, int>("cxDBVerticalGrid1DBEditorRow9EditPropertiesButtonClick",
                                          [](T& e, ui::Component*, int) { AbreExcecoes(e); });
    p.DataHandler<T, ui::Component*, int>("VG_ESTACOES_TRABALHO_CAIXARIAEditPropertiesButtonClick",
                                          [](T& e, ui::Component*, int) { AbreEstacoes(e, 1); });
    p.DataHandler<T, ui::Component*, int>("VG_ESTACOES_TRABALHO_CARNE_OSSOEditPropertiesButtonClick",
                                          [](T& e, ui::Component*, int) { AbreEstacoes(e, 0); });
    p.DataHandler<T, ui::VerticalGridRow*, std::string&>(
        "VG_EXCECOESPropertiesGetDisplayText",
        [](T&, ui::VerticalGridRow*, std::string& Text) { Text = TextoExcecoesExpedicao; });
    p.DataHandler<T, ui::VerticalGridRow*, std::string&>(
        "VG_ESTACOES_TRABALHO_CAIXARIAPropertiesGetDisplayText", [](T& e, ui::VerticalGridRow*, std::string& Text) {
            if (e.MainTable && e.MainTable->Active()) ListaEstacoesCaixaria(e, Text, e.Chave("codigo_empresa"));
        });
    p.DataHandler<T, ui::VerticalGridRow*, std::string&>(
        "VG_ESTACOES_TRABALHO_CARNE_OSSOPropertiesGetDisplayText", [](T& e, ui::VerticalGridRow*, std::string& Text) {
            if (e.MainTable && e.MainTable->Active()) ListaEstacoesCarneOsso(e, Text, e.Chave("codigo_empresa"));
        });
    p.DataHandler<T, ui::Component*>("b_RetrairClick", [](T& e, ui::Component*) {
        e.Controle<ui::DBVerticalGrid>("cxDBVerticalGrid1").FullCollapse();
    });
    p.DataHandler<T, db::DataSet&>("Q_ParametroBalancaLeitorBeforeOpen", [](T& e, db::DataSet& DataSet) {
        auto& consulta = dynamic_cast<db::Query&>(DataSet);
        const db::Variant empresa = e.DBLookupComboBox1->KeyValue();
        consulta.ParamByName("P_EMPRESA").SetAsFloat(empresa.IsNull() ? 0 : empresa.AsFloat());
        consulta.ParamByName("P_ESTACAO").SetAsString(frame_parametros::NomeEstacao());
    });
}

// Show step 8: the traceability label is a scale's.
void MostraEtiquetaRastreabilidade(TF_ParametrosVendaDetalhe& e)
{
    e.Controle<ui::VerticalGridRow>("cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST")
        .SetVisible(e.MainTable->FieldByName("TIPO_EXPEDICAO").AsString() == "B");
}

// Show step 13: the client-label layouts.
void ReabreLayoutsDeEtiqueta(TF_ParametrosVendaDetalhe& e)
{
    for (const char* lista : {"Q_LayoutEtiqueta", "Q_LayoutEtiquetaClienteOsso", "Q_LayoutEtiquetaPesagemPallet"}) {
        auto& consulta = e.Controle<ui::QueryComponent>(lista);
        consulta.Close();
        consulta.Open();
    }
}

// Show step 42: the grid's other lists and the company's exceptions text.
void ReabreListasDaExpedicao(TF_ParametrosVendaDetalhe& e)
{
    for (const char* lista : {"Q_AutoTexto", "Q_TipoMovimentacao", "Q_Camaras", "Q_Layout"}) {
        auto& consulta = e.Controle<ui::QueryComponent>(lista);
        consulta.Close();
        consulta.Open();
    }
    RecarregaExcecoes(e);
}

// Show step 44: the dialogs' buttons follow their switches.
void BotoesDaExpedicao(TF_ParametrosVendaDetalhe& e)
{
    BotaoDasExcecoes(e, e.Chave("CONFIRMA_PESO_EXPEDICAO_TENDAL") == 1);
    BotoesDasEstacoes(e, e.Chave("PERMISSAO_ESTACAO_EXPEDICAO") == 1);
}

PaginaDoEditor PaginaExpedicao()
{
    return {.nome = "Expedição",
            .publica = PublicaExpedicao,
            .passos = {{8, 2, MostraEtiquetaRastreabilidade},
                       {13, 1, ReabreLayoutsDeEtiqueta},
                       {42, 1, ReabreListasDaExpedicao},
                       {44, 1, BotoesDaExpedicao}},
            .aoEntrar = {{"TabSheetExp", [](TF_ParametrosVendaDetalhe& e) { e.b_ExpandirClick(&e); }}}};
}

}  // namespace vorda::parametros_venda
