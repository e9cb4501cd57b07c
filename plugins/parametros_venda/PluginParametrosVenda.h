#pragma once

// The parameters library's side of the host protocol. The host loads the library (the start
// block runs), calls DBSyncXE once with its connection text, SetEmpresa whenever its company
// changes, the form export any number of times and LibExit before unloading it. These four are
// the library's only visible symbols. None of them lets an exception out: a failure is handed to
// the host's failure function (platform/app/HostProtocol.h) and the export returns.
//
// The exports follow the platform's C calling convention, which is how the host of this platform
// calls its plug-ins: the arguments arrive in their declared order and SetEmpresa's company code
// is an ordinary double argument that the call itself cleans up.
extern "C" {

// Opens the library's own session on the host's database: `texto` (the third argument) is the
// host's zero-terminated 8-bit text of NAME=value lines ("SERVER NAME" the database file, "USER
// NAME", "PASSWORD", "DEFAULT COMPANY"); the first two arguments are ignored.
void DBSyncXE(void* ignorado1, void* ignorado2, const char* texto);

// Selects the company of the library's session (the host's own session is not touched).
void SetEmpresa(double codigo);

// Creates the sales-parameters form and shows it: a non-zero flag modally after the clock check
// (the form is freed when it closes), zero modelessly (the form stays open). The first argument
// is ignored.
void Ex_F_ParametrosVenda(void* ignorado, unsigned char flag);

// Frees the library's global instances and its session before the unload; a form left open
// modelessly goes with the unload.
void LibExit();
}

namespace vorda::frame_parametros {

// The start block: the connection holder and the two search dialogs, owned by the application,
// and the short date format "dd/mm/yyyy".
void IniciaBiblioteca();

}  // namespace vorda::frame_parametros
