/*
 * Builds the library's one application object on the first call and returns that same object
 * afterwards.
 */
#include "frame_parametros/AplicacaoXE.h"

namespace vorda::frame_parametros {

app::Application& Application()
{
    static app::Application aplicacao("PluginParametrosVenda");
    return aplicacao;
}

}  // namespace vorda::frame_parametros
