#pragma once

// The routing library's side of the host protocol. The host loads the library (the start block
// runs), calls DBSync once with its open session, the form export any number of times and LibExit
// before unloading it. These three are the library's only visible symbols. None of them lets an
// exception out: a failure is handed to the host's failure function (platform/app/HostProtocol.h)
// and the export returns.
extern "C" {

// Attaches the library to the host's open session: `handle` (the second argument) is the host's
// database connection (sqlite3*); the first and third arguments are ignored.
void DBSync(void* ignorado1, void* handle, void* ignorado3);

// Creates the route-planning form and shows it: a non-zero flag modally after the clock check
// (the form is freed when it closes), zero modelessly (the form stays open). The first argument
// is ignored.
void Ex_F_IntegracaoPedidosRoteirizacao(void* ignorado, unsigned char flag);

// Frees the library's global instances before the unload; a form left open modelessly goes with
// the unload.
void LibExit();
}

namespace vorda::frame_roteirizacao {

// The start block: the global dialogs and the data module, owned by the application, and the
// short date format "dd/mm/yyyy".
void IniciaBiblioteca();

}  // namespace vorda::frame_roteirizacao
