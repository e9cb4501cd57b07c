#pragma once
#include <string_view>

#include "platform/app/EmbeddedFile.h"

// The form resources of the routing library's frame, compiled into it.
const vorda::EmbeddedFile* frame_roteirizacao_forms();

namespace vorda::frame_roteirizacao {

inline const EmbeddedFile& Formulario(std::string_view nome)
{
    return FindEmbeddedFile(frame_roteirizacao_forms(), nome);
}

}  // namespace vorda::frame_roteirizacao
