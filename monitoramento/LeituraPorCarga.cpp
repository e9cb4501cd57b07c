/*
 * Reduces a provider's reply to the verdict, id or messages that decide the next step.
 * LeRespostaPorCarga parses the text into an optional object, and the readers that take a pointer
 * accept null, so a reply without an object needs no separate check. ErroDoTopo starts from the
 * raw text and parses it itself.
 */
#include "monitoramento/LeituraPorCarga.h"

#include "monitoramento/LogIntegracao.h"

namespace vorda::monitoramento {

RespostaPorCarga LeRespostaPorCarga(std::string_view texto, bool exigeObjeto)
{
    RespostaPorCarga lida{false, net::ParseJsonReply(texto)};
    lida.falha = lida.objeto ? !lida.objeto->is_object() : exigeObjeto;
    // Dropping the value keeps the rule that falha never comes with an object: `[1]` parses, yet
    // leaves objeto empty.
    if (lida.falha) lida.objeto.reset();
    return lida;
}

std::string TextoDoMembro(const net::Json* objeto, std::string_view membro)
{
    if (!objeto || !objeto->is_object()) return {};
    const auto it = objeto->find(std::string(membro));
    return it != objeto->end() && it->is_string() ? it->get<std::string>() : std::string();
}

Veredito VereditoDoMembro(const net::Json* objeto, std::string_view membro, std::string_view esperado)
{
    // Presence is tested first because TextoDoMembro gives empty text both for an absent member
    // and for a non-text one; the number 1 against "1" is therefore a Recusa, not a Falha.
    if (!objeto || !objeto->is_object() || !objeto->contains(std::string(membro))) return Veredito::Falha;
    return TextoDoMembro(objeto, membro) == esperado ? Veredito::Sucesso : Veredito::Recusa;
}

Veredito VereditoRavex(int status, const net::Json* objeto)
{
    // A JSON true dumps as "true", so the boolean and the text both match.
    const std::string sucesso = objeto ? getCamposJsonString(objeto->dump(), "success") : std::string();
    return status == 200 && sucesso == "true" ? Veredito::Sucesso : Veredito::Recusa;
}

std::optional<std::string> MensagensDaViagem(const net::Json* objeto)
{
    if (!objeto || !objeto->is_object()) return std::string();
    for (const char* membro : {"mensagem", "error"}) {
        const auto lista = objeto->find(membro);
        if (lista == objeto->end()) continue;
        // The first name present decides: an empty `mensagem` list returns "[]" and `error` is not
        // consulted.
        if (!lista->is_array()) return std::nullopt;
        return lista->dump();
    }
    return std::string();
}

std::string ErroDoTopo(std::string_view resposta)
{
    const auto objeto = net::ParseJsonReply(resposta);
    if (!objeto || !objeto->is_object()) return {};
    const auto erro = objeto->find("error");
    return erro == objeto->end() ? std::string() : erro->dump();
}

std::optional<std::string> IdDoTopo(const net::Json* objeto, std::string_view membro)
{
    if (!objeto || !objeto->is_object()) return std::nullopt;
    const auto valor = objeto->find(std::string(membro));
    if (valor == objeto->end()) return std::nullopt;
    if (valor->is_number()) return valor->dump();
    if (valor->is_string() && !valor->get<std::string>().empty()) return valor->get<std::string>();
    return std::nullopt;
}

}  // namespace vorda::monitoramento
