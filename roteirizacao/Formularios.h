#pragma once
#include <string_view>

#include "platform/app/EmbeddedFile.h"

// The form resources of the route-planning integration, compiled into the routing library.
const vorda::EmbeddedFile* roteirizacao_forms();

namespace vorda::roteirizacao {

inline const EmbeddedFile& Formulario(std::string_view nome)
{
    return FindEmbeddedFile(roteirizacao_forms(), nome);
}

}  // namespace vorda::roteirizacao
