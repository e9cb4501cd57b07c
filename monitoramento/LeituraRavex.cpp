/*
 * Turns sign-in, route-list and route-item replies into plain values, all or nothing: one
 * malformed element discards the whole list, so a caller never gets part of it. An empty optional
 * means an unreadable reply, while an empty vector means a valid reply whose `data` array had no
 * elements. Dados and Membro return pointers into the parsed document, which must outlive them.
 */
#include "monitoramento/LeituraRavex.h"

#include "monitoramento/LogIntegracao.h"
#include "platform/net/Json.h"

namespace vorda::monitoramento {

namespace {

const net::Json* Dados(const std::optional<net::Json>& documento)
{
    if (!documento || !documento->is_object()) return nullptr;
    const auto dados = documento->find("data");
    return dados != documento->end() && dados->is_array() ? &*dados : nullptr;
}

const net::Json* Membro(const net::Json& objeto, const char* nome)
{
    const auto membro = objeto.find(nome);
    return membro != objeto.end() ? &*membro : nullptr;
}

std::string TextoDe(const net::Json* valor)
{
    // Absent and null both read as empty text; a number such as 15 becomes "15".
    if (!valor || valor->is_null()) return {};
    return valor->is_string() ? valor->get<std::string>() : valor->dump();
}

}  // namespace

std::optional<std::string> LeToken(int status, std::string_view resposta, std::string_view membro)
{
    if (status < 200 || status > 299) return std::nullopt;
    const auto documento = net::ParseJsonReply(resposta);
    if (!documento || !documento->is_object()) return std::nullopt;
    const auto token = documento->find(std::string(membro));
    if (token == documento->end() || !token->is_string() || token->get<std::string>().empty()) return std::nullopt;
    return token->get<std::string>();
}

std::optional<std::vector<RotaRavex>> LeRotas(std::string_view resposta)
{
    // Kept in a local because dados and every pointer taken from it refer to this document's
    // storage.
    const auto documento = net::ParseJsonReply(resposta);
    const net::Json* dados = Dados(documento);
    if (!dados) return std::nullopt;
    std::vector<RotaRavex> rotas;
    for (const auto& rota : *dados) {
        if (!rota.is_object()) return std::nullopt;
        const net::Json* veiculo = Membro(rota, "veiculo");
        const net::Json* distancia = Membro(rota, "distanciaAjustadaemMetros");
        if (!veiculo || !veiculo->is_object() || !distancia) return std::nullopt;
        // The distance may come as a number or as numeric text: 1520.5 and "1520.5" give the same
        // metres.
        const auto metros = NumeroDoMembro(*distancia);
        if (!metros) return std::nullopt;
        // Unlike the vehicle object and the distance, a missing plate or id does not refuse the
        // reply; it is stored as empty text.
        const net::Json* placa = Membro(*veiculo, "Placa");
        rotas.push_back(
            {TextoDe(Membro(rota, "id")), placa && placa->is_string() ? placa->get<std::string>() : "", *metros});
    }
    return rotas;
}

std::optional<std::vector<ItemRotaRavex>> LeItensRota(std::string_view resposta)
{
    const auto documento = net::ParseJsonReply(resposta);
    const net::Json* dados = Dados(documento);
    if (!dados) return std::nullopt;
    std::vector<ItemRotaRavex> itens;
    for (const auto& item : *dados) {
        if (!item.is_object()) return std::nullopt;
        const net::Json* pedido = Membro(item, "pedido");
        const net::Json* sequencia = Membro(item, "sequencia");
        if (!pedido || !pedido->is_object() || !sequencia) return std::nullopt;
        const net::Json* numero = Membro(*pedido, "numero");
        // An absent number and an unreadable one both become nullopt, so the single test below
        // covers the two.
        const auto valorPedido = numero ? NumeroDoMembro(*numero) : std::nullopt;
        const auto valorSequencia = NumeroDoMembro(*sequencia);
        if (!valorPedido || !valorSequencia) return std::nullopt;
        // Both optionals hold a value here, so the 0 never stands in for a missing number.
        itens.push_back({valorPedido.value_or(0), valorSequencia.value_or(0)});
    }
    return itens;
}

}  // namespace vorda::monitoramento
