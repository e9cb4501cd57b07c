/*
 * Turns one ';'-separated return line into a LinhaRoadnet, refusing it at the first bad value. The
 * record reader splits the line by the layout's names, and LeLinhaRoadnet then converts field by
 * field in file order, so the first bad field is the one reported. Distance and date have their
 * own strict checks here, while the other numbers go through the record's own conversion.
 */
#include "roteirizacao/retorno/LayoutsRetornoRoadnet.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/text/DateTime.h"

namespace vorda::roteirizacao {
namespace {

text::Field Campo(const char* nome)
{
    return {nome, 0, U' ', text::Align::Left, {}, {}, true};
}

// The distance, a finite number whose decimal separator may be a comma.
double Distancia(const text::Record& linha)
{
    std::string texto = linha.Text("DISTANCIA");
    std::replace(texto.begin(), texto.end(), ',', '.');
    double valor = 0;
    const char* fim = texto.data() + texto.size();
    const auto [ate, erro] = std::from_chars(texto.data(), fim, valor, std::chars_format::fixed);
    // The whole text must be consumed: "1.234,5" becomes "1.234.5", stops at the second point and
    // is refused, as is "1e3" in fixed format. The last-digit test refuses "12." and "inf".
    if (texto.empty() || erro != std::errc{} || ate != fim || !std::isdigit(static_cast<unsigned char>(texto.back())) ||
        !std::isfinite(valor))
        throw text::RecordError(linha.Line(), "DISTANCIA", "\"" + linha.Text("DISTANCIA") + "\" não é um número");
    return valor;
}

// The date, year-month-day: checked as a calendar date; its value is not kept.
void ValidaData(const text::Record& linha)
{
    const std::string& data = linha.Text("DATA");
    auto recusa = [&] { throw text::RecordError(linha.Line(), "DATA", "\"" + data + "\" não é uma data"); };
    int partes[3] = {0, 0, 0};
    std::size_t inicio = 0;
    for (int i = 0; i < 3; ++i) {
        // The third part runs to the end of the text, so in "2024-1-2-3" it is "2-3", which does
        // not parse to its end.
        const std::size_t fim = i < 2 ? data.find('-', inicio) : data.size();
        if (fim == std::string::npos || fim == inicio || fim - inicio > 4) recusa();
        const auto [ate, erro] = std::from_chars(data.data() + inicio, data.data() + fim, partes[i]);
        if (erro != std::errc{} || ate != data.data() + fim) recusa();
        inicio = fim + 1;
    }
    // The loop checks only the shape; "2024-02-30" gets this far and is refused here.
    if (!text::IsValidDate(partes[0], partes[1], partes[2])) recusa();
}

}  // namespace

const text::RecordLayout& LinhaRetornoRoadnet()
{
    static const text::RecordLayout layout{Campo("PLACA"), Campo("DISTANCIA"),         Campo("ORDEM_CARREGAMENTO"),
                                           Campo("DATA"),  Campo("SEQUENCIAL_PEDIDO"), Campo("ROTA")};
    return layout;
}

LinhaRoadnet LeLinhaRoadnet(std::string_view linha, std::size_t numero)
{
    static const text::RecordReader leitor = text::RecordReader::Delimited(LinhaRetornoRoadnet(), ';');
    const text::Record campos = leitor.Read(linha, numero);
    LinhaRoadnet lida;
    lida.placa = campos.Text("PLACA");
    lida.distancia = Distancia(campos);
    lida.ordem = campos.Number("ORDEM_CARREGAMENTO");
    ValidaData(campos);
    lida.pedido = campos.Number("SEQUENCIAL_PEDIDO");
    lida.rota = campos.Number("ROTA");
    return lida;
}

}  // namespace vorda::roteirizacao
