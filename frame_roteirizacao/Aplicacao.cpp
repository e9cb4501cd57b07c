/*
 * Chains the library's accessors: the database comes from the session, and the session from one
 * application object built on first use.
 */
#include "frame_roteirizacao/Aplicacao.h"

namespace vorda::frame_roteirizacao {

app::Application& Application()
{
    static app::Application aplicacao("PluginRoteirizacao");
    return aplicacao;
}

db::Session& SessaoPadrao()
{
    return Application().DbSession();
}

db::Database& BancoDaBiblioteca()
{
    return SessaoPadrao().DatabaseByName("Data_Base");
}

}  // namespace vorda::frame_roteirizacao
