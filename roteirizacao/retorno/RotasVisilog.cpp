/*
 * Parses the JSON reply into routes with their orders, checking each value as it is read.
 * LeRotasVisilog walks the array once; the small helpers fetch a required member or convert a
 * value, and all of them refuse through Recusa. The `onde` text carried down to them says which
 * route and order is at fault. The first fault ends the reading, so a caller gets the full list or
 * none.
 */
#include "roteirizacao/retorno/RotasVisilog.h"

#include <cmath>
#include <stdexcept>

#include "platform/net/Json.h"

namespace vorda::roteirizacao {
namespace {

using net::Json;

[[noreturn]] void Recusa(const std::string& motivo)
{
    throw std::runtime_error("Retorno da Visilog inválido: " + motivo);
}

// The returned reference points into the parsed reply and is good only while that lives.
const Json& Membro(const Json& objeto, const char* nome, const std::string& onde)
{
    const auto it = objeto.find(nome);
    if (it == objeto.end()) Recusa(onde + " sem " + nome);
    return *it;
}

// A value that is not a string is kept as its JSON text, so the number 17 reads as "17"; null
// reads as empty.
std::string Texto(const Json& valor)
{
    if (valor.is_string()) return valor.get<std::string>();
    if (valor.is_null()) return {};
    return valor.dump();
}

double Numero(const Json& valor, const char* nome, const std::string& onde)
{
    if (valor.is_number()) return valor.get<double>();
    if (valor.is_string()) {
        const std::string texto = valor.get<std::string>();
        std::size_t fim = 0;
        try {
            const double numero = std::stod(texto, &fim);
            // stod stops at the first character it cannot use: "12abc" gives fim = 2 of 5 and
            // falls through to the refusal below.
            if (fim == texto.size() && std::isfinite(numero)) return numero;
        } catch (const std::exception&) {}
    }
    // Outside the try, so that this exception is not caught by the handler above.
    Recusa(onde + ": " + nome + " " + valor.dump() + " não é um número");
}

}  // namespace

std::vector<RotaVisilog> LeRotasVisilog(std::string_view json)
{
    const std::optional<Json> raiz = net::ParseJsonReply(json);
    if (!raiz) Recusa("a resposta não é JSON");
    if (!raiz->is_array()) Recusa("a resposta não é uma lista de rotas");
    std::vector<RotaVisilog> rotas;
    for (std::size_t r = 0; r < raiz->size(); ++r) {
        const Json& objeto = (*raiz)[r];
        const std::string onde = "rota " + std::to_string(r + 1);
        if (!objeto.is_object()) Recusa(onde + " não é um objeto");
        RotaVisilog rota;
        rota.placa = Texto(Membro(objeto, "ROT_PLACA", onde));
        // The route code is optional, unlike the plate: without it codigoRota stays empty.
        if (const auto codigo = objeto.find("ROT_CODROTA"); codigo != objeto.end()) rota.codigoRota = Texto(*codigo);
        const auto lista = objeto.find("ROT_LISTPED");
        // A missing or null list is not an error; the route is kept with no orders.
        if (lista != objeto.end() && !lista->is_null()) {
            if (!lista->is_array()) Recusa(onde + ": ROT_LISTPED não é uma lista");
            for (std::size_t p = 0; p < lista->size(); ++p) {
                const Json& pedido = (*lista)[p];
                const std::string ondePedido = onde + ", pedido " + std::to_string(p + 1);
                if (!pedido.is_object()) Recusa(ondePedido + " não é um objeto");
                rota.pedidos.push_back({Numero(Membro(pedido, "PED_DOC", ondePedido), "PED_DOC", ondePedido),
                                        Numero(Membro(pedido, "PED_ROTA_SEQ", ondePedido), "PED_ROTA_SEQ", ondePedido),
                                        Texto(Membro(pedido, "PED_ROTA", ondePedido))});
            }
        }
        rotas.push_back(std::move(rota));
    }
    return rotas;
}

}  // namespace vorda::roteirizacao
