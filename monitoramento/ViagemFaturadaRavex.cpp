// The Ravex invoiced trip's send: the trip, then each delivery (one per order), then each
// electronic invoice and its items. A row whose Ravex id is stored is not sent again, so a send
// repeated on the same load completes what an earlier one left open.
#include "monitoramento/SqlMonitoramento.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace vorda::monitoramento {

namespace {

// A blank field, or one holding only spaces, counts as not yet sent. The text "0" is not blank, so
// it counts as an id here.
bool SemId(ui::QueryComponent& consulta, const char* nome)
{
    return text::Trim(Texto(consulta, nome)).empty();
}

}  // namespace

// Runs the three stages in order and returns false at the first call that fails; what was already
// sent stays sent. vErro is tested besides the return values, so a flag raised during a call that
// returned true still stops the run. The second argument is not used.
bool TF_IntegracaoMonitoramentoViagens::EnviaViagemFaturada(double AIdAPI, const std::string&)
{
    sql::Reabre(*Q_ViagemFaturada, {{"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)},
                                    {"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)}});
    // The trip look-up stores nothing: a trip found at Ravex whose id the load lacks is sent again.
    const std::string viagem = Texto(*Q_ViagemFaturada, "id_monitoramento");
    if (!localizarViagemFaturadaIdentificador(AIdAPI, "localizarViagemFaturadaIdentificador")) return false;
    // Both an empty id and the text "0" mean that the load has no trip yet. The value was read
    // before the look-up ran, so the look-up does not change this choice.
    if (viagem.empty() || viagem == "0") {
        if (!enviarViagemFaturada(AIdAPI, "enviarViagemFaturada")) return false;
    } else {
        exibirLog("Viagem já está integrado com Ravex", ui::colors::Highlight);
    }
    if (vErro) return false;

    openQuerys("MonitoramentoRavex");
    for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next()) {
        vSequencialPedido = Q_Entregas->FieldByName("sequencial_pedido").AsFloat();
        const std::string pedido = text::FloatToStr(vSequencialPedido);
        exibirLog("Localizando Entrega: " + pedido, ui::colors::Black);
        if (!localizarEntrega(AIdAPI, "localizarEntrega")) return false;
        exibirLog("Enviando Entrega", ui::colors::Black);
        // The id is tested after localizarEntrega has run, so this sees the row as the look-up
        // leaves it.
        if (!SemId(*Q_Entregas, "id_entrega_monitoramento") || vErro) {
            exibirLog(vSequencialPedido == 0 ? "Entrega já está integrado com Ravex"
                                             : "Entrega do pedido: " + pedido + " já está integrado com Ravex",
                      ui::colors::Highlight);
            continue;
        }
        exibirLog("Entrega do pedido: " + pedido, ui::colors::Black);
        if (!enviarEntrega(AIdAPI, "enviarEntregas")) return false;
    }
    if (vErro) return false;

    openQuerys("MonitoramentoRavex");
    exibirLog("Enviando Notas Fiscais", ui::colors::Black);
    // There is no First() here: the walk starts where openQuerys leaves the list. After a send the
    // cursor is back on the first invoice, so when the third has just been sent, Next() goes to
    // the second, and rows with an id pass the item check again on the way forward. The loop ends
    // only if the re-read list shows the id of the invoice just sent.
    for (; !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
        vSequencialNota = Q_NotasFiscais->FieldByName("id_nota_fiscal").AsFloat();
        vIdNotaEmTrabalho = Texto(*Q_NotasFiscais, "id_monitoramento_nota");
        vIdEntregaEmTrabalho = Texto(*Q_NotasFiscais, "numeroPedido");
        const std::string documento =
            "Nota Fiscal Documento: " + Texto(*Q_NotasFiscais, "numero") + " Série: " + Texto(*Q_NotasFiscais, "serie");
        if (text::Trim(vIdNotaEmTrabalho).empty()) {
            exibirLog(documento, ui::colors::Black);
            // A successful send re-reads the list, which then stands on its first invoice.
            if (!enviarNotasFiscais(AIdAPI, "enviarNotasFiscais") || vErro) return false;
            continue;
        }
        exibirLog(documento + " já está integrado com Ravex", ui::colors::Highlight);
        sql::Reabre(*Q_ItensNotasFiscais, {{"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)},
                                           {"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                           {"id_nota_fiscal", db::Variant::Double(vSequencialNota)}});
        exibirLog("Verificando Itens Pendentes de Nota Fiscal Integrada", ui::colors::Black);
        if (!EnviaItensPendentes(AIdAPI) || vErro) return false;
    }
    exibirLog("Notas Fiscal Concluída", ui::colors::Green);
    return true;
}

// Needs Q_ItensNotasFiscais already opened for one invoice. Items with an id are passed over, the
// first failed send ends the walk with false, and an empty list gives true. vErro is left for the
// caller to test.
bool TF_IntegracaoMonitoramentoViagens::EnviaItensPendentes(double AIdAPI)
{
    for (Q_ItensNotasFiscais->First(); !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
        const std::string item = text::FloatToStr(Q_ItensNotasFiscais->FieldByName("id_item_nota").AsFloat());
        if (!SemId(*Q_ItensNotasFiscais, "id_integracao_monitoramento")) {
            exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", ui::colors::Highlight);
            continue;
        }
        vSequencialItemNota = Q_ItensNotasFiscais->FieldByName("id_item_nota").AsFloat();
        exibirLog("Item Nota Fiscal: " + item, ui::colors::Black);
        if (!enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais")) return false;
    }
    return true;
}

}  // namespace vorda::monitoramento
