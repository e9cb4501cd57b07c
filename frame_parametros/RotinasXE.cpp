#include "frame_parametros/RotinasXE.h"

#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

#include <string>

namespace vorda::frame_parametros {

double TextoParaNumero(std::string_view texto, double padrao)
{
    const text::FormatSettings& formato = text::CurrentFormatSettings();
    // Under the host's decimal comma the points are the thousand separators. Under a decimal point
    // the point must stay, and the settings' thousand separator is the one to drop, so that the
    // text of a number written in the current format still gives its value.
    const char milhar = formato.DecimalSeparator == '.' ? formato.ThousandSeparator : '.';
    std::string semMilhar(texto);
    std::erase(semMilhar, milhar);
    return text::TryStrToFloat(semMilhar, formato).value_or(padrao);
}

double HoraParaFracaoDia(std::string_view texto)
{
    const auto horas = text::TryStrToInt(text::Substr(texto, 0, 2));
    const auto minutos = text::TryStrToInt(text::Substr(texto, 3, 2));
    if (!horas || !minutos) return 0;
    return static_cast<double>(*minutos) / 24 / 60 + static_cast<double>(*horas) / 24;
}

}  // namespace vorda::frame_parametros
