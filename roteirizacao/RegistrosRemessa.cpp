#include "roteirizacao/RegistrosRemessa.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace vorda::roteirizacao {

int ListaRemessa::IndexOf(std::string_view chave) const
{
    const auto it = std::find(chaves_.begin(), chaves_.end(), chave);
    return it == chaves_.end() ? -1 : static_cast<int>(it - chaves_.begin());
}

void ListaRemessa::Add(std::string chave, RegistroRemessa registro)
{
    chaves_.push_back(std::move(chave));
    registros_.push_back(std::move(registro));
}

std::string CompletaEsquerda(std::string_view texto, int largura)
{
    const std::size_t largo = largura > 0 ? static_cast<std::size_t>(largura) : 0;
    return text::PadLeft(text::Left(texto, largo), largo, U' ');
}

std::string CompletaDireita(std::string_view texto, int largura)
{
    const std::size_t largo = largura > 0 ? static_cast<std::size_t>(largura) : 0;
    return text::PadRight(text::Left(texto, largo), largo, U' ');
}

}  // namespace vorda::roteirizacao
