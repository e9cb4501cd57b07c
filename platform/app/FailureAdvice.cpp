#include "platform/app/FailureAdvice.h"

#include <algorithm>
#include <array>

namespace vorda::app {
namespace {

// The words in which SQLite, libcurl and the layers over them tell a failure, and the advice for
// it; the first row whose words the failure has gives it.
struct Advice {
    std::array<std::string_view, 8> words;  // any of them (an empty one matches nothing)
    std::string_view text;                  // "{arquivo}" stands for the database's file, when it is known
};

constexpr Advice kAdvice[] = {
    // A transaction that read before another session wrote holds no lock up; it is to be run again.
    {{"after this transaction began to read it"},
     "Não foi possível gravar: outro usuário gravou na base enquanto esta operação a lia, e nada foi gravado. "
     "Tente de novo."},
    {{"database is locked", "database table is locked", "SQLITE_BUSY"},
     "Não foi possível gravar: a base está em uso por outro programa{arquivo}, que a mantém bloqueada. Espere que "
     "ele termine ou feche-o, e tente de novo."},
    {{"Record not found or changed by another user"},
     "Outro usuário alterou ou excluiu este registro depois que ele foi aberto, e nada foi gravado. Anote o "
     "que alterou, feche a janela sem gravar e abra o registro de novo para ver como ele está."},
    // A connection that timed out is a time-out first ("Failed to connect ...: Timeout was reached").
    {{"timed out", "Timeout was reached", "no data received for"},
     "O serviço não respondeu a tempo: ele pode estar sobrecarregado ou fora do ar, ou a rede está lenta. "
     "Tente de novo mais tarde."},
    {{"resolve host", "resolve proxy"},
     "O endereço do serviço não foi encontrado: confira o nome do servidor configurado e a ligação desta "
     "máquina com a rede."},
    {{"URL using bad/illegal format", "Unsupported protocol", "not supported or disabled in libcurl", "URL rejected"},
     "O endereço do serviço configurado está vazio ou mal escrito: confira o endereço completo, com http:// ou "
     "https://, o servidor e o caminho."},
    {{"Failed to connect", "connect to server"},
     "Não foi possível conectar ao serviço: ele está fora do ar ou recusou a conexão, ou o endereço ou a porta "
     "configurados estão errados."},
    {{"client certificate", "private key file", "could not load PEM", "could not load ASN1"},
     "O certificado digital desta máquina não pôde ser lido: confira o arquivo do certificado e a sua senha."},
    {{"SSL routines", "SSL certificate", "SSL_connect", "SSL connect error", "SSL peer certificate", "SSL: ", "OpenSSL",
      "TLS"},
     "A conexão segura com o serviço falhou: o certificado dele não foi aceito, ou o endereço não atende por "
     "https. Confira o endereço configurado (http ou https) e os certificados."},
    {{"Empty reply from server", "Recv failure", "transfer closed with", "Received HTTP/0.9", "Weird server reply",
      "Failure when receiving data", "Send failure", "chunked-encoding"},
     "O serviço fechou a conexão sem responder, ou mandou uma resposta incompleta ou ilegível. Tente de novo; "
     "se continuar, avise o responsável pelo serviço."},
};

std::string WithFile(std::string_view text, const std::string& file)
{
    std::string advice(text);
    constexpr std::string_view kArquivo = "{arquivo}";
    if (const std::size_t at = advice.find(kArquivo); at != std::string::npos)
        advice.replace(at, kArquivo.size(), file.empty() ? std::string() : " (" + file + ")");
    return advice;
}

}  // namespace

std::string FailureAdvice(std::string_view failure, const std::string& file)
{
    for (const Advice& advice : kAdvice)
        if (std::any_of(advice.words.begin(), advice.words.end(), [failure](std::string_view word) {
                return !word.empty() && failure.find(word) != std::string_view::npos;
            }))
            return WithFile(advice.text, file);
    return {};
}

std::string WithFailureAdvice(const std::string& text, const std::string& file)
{
    const std::string advice = FailureAdvice(text, file);
    return advice.empty() || text.find(advice) != std::string::npos ? text : advice + "\n\n" + text;
}

std::string WithFailureAdviceInLine(const std::string& text)
{
    const std::string advice = FailureAdvice(text, {});
    return advice.empty() || text.find(advice) != std::string::npos ? text : advice + " Detalhe: " + text;
}

}  // namespace vorda::app
