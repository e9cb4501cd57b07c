/*
 * Supplies the wording and small decisions behind an integration's log rows and failure lines:
 * status texts, identifiers, dates, and the reason drawn from an exception. It also holds the
 * tolerant member search, where getCamposJsonString parses the reply and BuscarCampoJson walks it,
 * passing one Busca through every level. MotivoDaFalha hands network errors to
 * MotivoDaFalhaDeRede, which treats redirects apart. Nothing is kept between calls.
 */
#include "monitoramento/LogIntegracao.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/text/DateTime.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace vorda::monitoramento {

namespace {

constexpr std::size_t kColunaRetorno = 2000;

// Indexed by the operation number in IdentificadorDoLog, so the order is part of the meaning: 0 is
// INCLUSÃO and 3 is EXCLUSÃO.
constexpr std::string_view kPalavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};

// A member name as the search compares it: trimmed, lower case, accents dropped.
std::string NomeComparavel(std::string_view nome)
{
    std::string simples;
    for (char32_t c : text::CodePoints(text::Trim(nome))) {
        if (c >= U'A' && c <= U'Z')
            c = c - U'A' + U'a';
        else if (c >= 0xC0 && c <= 0xFF) {
            // Latin-1 letters: the base letter of each, lower case.
            static constexpr std::u32string_view base =
                U"aaaaaaaceeeeiiiidnooooo*ouuuuyts"   // 0xC0 .. 0xDF
                U"aaaaaaaceeeeiiiidnooooo/ouuuuyty";  // 0xE0 .. 0xFF
            // Each row of the table holds exactly 32 characters, one per code point, so a shifted
            // letter would corrupt those after it. Ã is 0xC3, index 3, hence "a"; the signs × and
            // ÷ become * and /.
            c = base[c - 0xC0];
        }
        text::AppendCodePoint(simples, c);
    }
    return simples;
}

std::string TextoDoValor(const net::Json& valor)
{
    if (valor.is_string()) return valor.get<std::string>();
    if (valor.is_null()) return {};
    return valor.dump();
}

// The state shared by all levels of one search. nome is a reference and must already have passed
// through NomeComparavel, as only the document's keys are normalised during the walk.
struct Busca {
    const std::string& nome;
    bool terminada = false;
    std::string resultado;
};

// Walks depth first and stops at the first non-empty match. The key of an object or array is never
// compared, only those of plain values inside it, and of an array only the first element is
// entered.
void BuscarCampoJson(const net::Json& objeto, Busca& busca)
{
    for (auto it = objeto.begin(); it != objeto.end() && !busca.terminada; ++it) {
        const net::Json& valor = it.value();
        if (valor.is_object()) {
            BuscarCampoJson(valor, busca);
        } else if (valor.is_array()) {
            // An empty array, or one whose first element is not an object, ends the whole search
            // with nothing: looking for "id" in {"a":[],"id":5} gives empty text.
            if (valor.empty() || !valor.front().is_object()) {
                busca.resultado.clear();
                busca.terminada = true;
                return;
            }
            BuscarCampoJson(valor.front(), busca);
        } else if (NomeComparavel(it.key()) == busca.nome) {
            // A null or empty match leaves resultado empty, so the search goes on to later members
            // of the same name.
            busca.resultado = TextoDoValor(valor);
        }
        if (!busca.resultado.empty()) busca.terminada = true;
    }
}

}  // namespace

std::string_view SituacaoDoStatus(int status)
{
    // Codes between the ranges, such as 0, 100 or 415, fall through to the last text.
    if (status >= 200 && status <= 299) return "Integração Concluida";
    if (status >= 300 && status <= 414) return "Integração Pendente (Cliente)";
    if (status >= 500 && status <= 511) return "Integração Pendente (Servidor)";
    if (status == 999) return "Integração Pendente (Falha)";
    return "ERRO DESCONHECIDO";
}

int ResolveIntegracao(int status)
{
    // 0 means concluded and 1 still pending; everything outside 2xx is pending, including status
    // 0.
    return status >= 200 && status <= 299 ? 0 : 1;
}

bool StatusDizAFalha(int status)
{
    // Status 0 is left out although ResolveIntegracao counts it as pending: 503 gives true, 200
    // and 0 give false.
    return status != 0 && ResolveIntegracao(status) != 0;
}

int StatusDaFalha(int status)
{
    return StatusDizAFalha(status) ? status : 0;
}

std::string IdentificadorDoLog(std::string_view identificador, int operacao)
{
    // An operation outside the table yields an empty word instead of reading past the array.
    const std::string_view palavra =
        operacao >= 0 && operacao < static_cast<int>(std::size(kPalavras)) ? kPalavras[operacao] : std::string_view();
    if (identificador.empty()) return std::string(palavra);
    return std::string(identificador) + " " + std::string(palavra);
}

std::string CortaParaColuna(std::string_view texto)
{
    return std::string(text::Left(texto, kColunaRetorno));
}

std::string TextoDataHora(double valor)
{
    // Here nn is the minutes, since mm is the month; LeDataHora reads this same layout back.
    return text::FormatDateTime("dd\"/\"mm\"/\"yyyy hh\":\"nn\":\"ss", valor);
}

std::optional<double> LeDataHora(std::string_view texto)
{
    const std::string t(text::Trim(texto));
    text::DateParts p;
    char resto = 0;
    // The seventh conversion catches trailing text: exactly 6 means all the fields and nothing
    // after them, while "01/02/2024 10:20:30x" gives 7 and a text without seconds gives 5.
    if (std::sscanf(t.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &p.day, &p.month, &p.year, &p.hour, &p.minute, &p.second,
                    &resto) != 6)
        return std::nullopt;
    // %2d also accepts a sign, so the lower bounds are needed as well as the upper ones.
    if (!text::IsValidDate(p.year, p.month, p.day) || p.hour > 23 || p.minute > 59 || p.second > 59 || p.hour < 0 ||
        p.minute < 0 || p.second < 0)
        return std::nullopt;
    return text::EncodeDateTime(p);
}

std::string DataIso(double valor)
{
    // The Z is a quoted literal; valor is written as it stands, with no time zone conversion here.
    return text::FormatDateTime("yyyy\"-\"mm\"-\"dd\"T\"hh\":\"nn\":\"ss\".\"zzz\"Z\"", valor);
}

void VerificarStatusHTTP(int status)
{
    // Only 4xx codes throw; any other status, 500 included, returns normally and is left to the
    // caller.
    if (status == 400 || status == 404)
        throw std::runtime_error("Falha de Comunicação, verifique a URL no Cadastro de API");
    if (status == 401) throw std::runtime_error("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
    if (status == 403) throw std::runtime_error("Falha de Comunicação, verifique as regras de Acesso a Internet");
    if (status == 402 || (status >= 405 && status <= 499)) throw std::runtime_error("Falha de Comunicação");
}

std::string getCamposJsonString(std::string_view json, std::string_view value)
{
    const auto documento = net::ParseJsonReply(json);
    if (!documento || !documento->is_object()) return {};
    // Needs its own variable because Busca keeps a reference to it for the whole walk.
    const std::string nome = NomeComparavel(value);
    Busca busca{nome, false, {}};
    BuscarCampoJson(*documento, busca);
    return busca.resultado;
}

std::optional<double> NumeroDoMembro(const net::Json& membro)
{
    if (membro.is_number()) return membro.get<double>();
    if (!membro.is_string()) return std::nullopt;
    const std::string texto(text::Trim(membro.get<std::string>()));
    if (texto.empty()) return std::nullopt;
    // Read whatever the process's locale: a reply writes its decimals with a point.
    double valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // The whole text must be consumed, so "12.5" is read but "12,5" stops at the comma and is
    // refused. The isfinite test is there because from_chars also accepts "inf" and "nan".
    if (erro != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(valor)) return std::nullopt;
    return valor;
}

namespace {

// A redirect not followed: the status, the address it named, and what the person is to check.
std::string MotivoDoRedirecionamento(const net::RedirectError& falha)
{
    const std::string status = "o servidor respondeu HTTP " + std::to_string(falha.Status());
    const std::string naoRepetido = ": o envio não foi repetido nem dado como feito";
    // 303 is worded apart because the request was received: the person is told to check whether
    // the step was done, not to correct the address.
    if (falha.Status() == 303)
        return status + ", pedido recebido com resposta em outro endereço (" + falha.Location() + ")" + naoRepetido +
               ", verifique no sistema de monitoramento se o passo foi feito";
    return status + ", endereço movido para " + falha.Location() + naoRepetido +
           ", corrija o endereço no Cadastro de API";
}

}  // namespace

std::string MotivoDaFalhaDeRede(const net::NetError& falha)
{
    // Tested before the table because a redirect carries a status and a location that the fixed
    // texts cannot show.
    if (const auto* redirecionamento = dynamic_cast<const net::RedirectError*>(&falha))
        return MotivoDoRedirecionamento(*redirecionamento) + " (" + falha.Url() + ")";
    using K = net::NetErrorKind;
    struct Motivo {
        K tipo;
        const char* texto;
    };
    static constexpr Motivo kMotivos[] = {
        {K::InvalidUrl, "endereço inválido"},
        {K::Resolve, "nome do servidor não encontrado"},
        {K::Connect, "conexão recusada pelo servidor"},
        {K::Timeout, "tempo esgotado"},
        {K::Tls, "falha na conexão segura (TLS)"},
        {K::ClientCertificate, "certificado do cliente ilegível"},
        {K::TooManyRedirects, "redirecionamentos demais"},
        {K::InsecureRedirect, "redirecionamento para endereço não seguro"},
        {K::Transfer, "conexão interrompida"},
        {K::HttpStatus, "status recusado"},
    };
    // Stays as the text for any kind that has no row in the table.
    std::string texto = "falha de comunicação";
    for (const auto& motivo : kMotivos)
        if (motivo.tipo == falha.Kind()) texto = motivo.texto;
    // A time-out says how long the request ran, counted from its start.
    if (falha.Kind() == K::Timeout && falha.Elapsed().count() > 0)
        texto += " após " + text::FormatFloat("0.0", static_cast<double>(falha.Elapsed().count()) / 1000.0) + " s";
    return texto + " (" + falha.Url() + ")";
}

std::string MotivoDaFalha(const std::exception& falha)
{
    const auto* rede = dynamic_cast<const net::NetError*>(&falha);
    // HttpStatus errors, like exceptions that are not network errors, keep their own message
    // instead of the table's generic text.
    if (rede && rede->Kind() != net::NetErrorKind::HttpStatus) return MotivoDaFalhaDeRede(*rede);
    return falha.what();
}

}  // namespace vorda::monitoramento
