#pragma once
#include <string_view>

#include "platform/app/EmbeddedFile.h"

// The form resources that both libraries share (the look-up dialogs' common layout), compiled
// into each of them with the shared units.
const vorda::EmbeddedFile* frame_comum_forms();

namespace vorda::frame_comum {

inline const EmbeddedFile& FormularioComum(std::string_view nome)
{
    return FindEmbeddedFile(frame_comum_forms(), nome);
}

}  // namespace vorda::frame_comum
