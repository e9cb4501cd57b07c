#pragma once
#include "platform/app/Application.h"
#include "platform/db/Database.h"

namespace vorda::frame_roteirizacao {

// The routing library's application object: it owns the library's global instances and the
// forms created through it, and frees what is left of them when the library unloads.
app::Application& Application();

// The library's database session ("Default", the application's): the databases that its
// queries name.
db::Session& SessaoPadrao();

// The database "Data_Base" of the session, on which every query of the library runs; fails when
// it does not exist (before the library's start or after LibExit).
db::Database& BancoDaBiblioteca();

}  // namespace vorda::frame_roteirizacao
