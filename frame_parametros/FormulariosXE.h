#pragma once
#include <string_view>

#include "platform/app/EmbeddedFile.h"

// The form resources of the parameters library's frame, compiled into it.
const vorda::EmbeddedFile* frame_parametros_forms();

namespace vorda::frame_parametros {

inline const EmbeddedFile& FormularioXE(std::string_view nome)
{
    return FindEmbeddedFile(frame_parametros_forms(), nome);
}

}  // namespace vorda::frame_parametros
