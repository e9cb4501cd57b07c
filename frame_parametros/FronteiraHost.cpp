/*
 * Runs a callable and turns whatever it throws into a line on stderr and a false result, so that
 * nothing unwinds into a C caller.
 */
#include "frame_parametros/FronteiraHost.h"

#include <cstdio>
#include <exception>

namespace vorda::frame_parametros {

bool FronteiraHost(const char* exportacao, const std::function<void()>& corpo)
{
    try {
        corpo();
        return true;
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "%s: %s\n", exportacao, erro.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unknown failure\n", exportacao);
    }
    return false;
}

}  // namespace vorda::frame_parametros
