#pragma once

// The host's side of the per-load trip monitoring. In the ERP the load screen creates the
// monitoring window on the load in work; here the host's load screen (vorda-host) loads this
// library, calls DBSync once with its open session, the window export for each load the user
// opens and LibExit before unloading it. None of them lets an exception out: a failure is handed
// to the host's failure function (platform/app/HostProtocol.h) and the export returns.
extern "C" {

// Attaches the library to the host's open session: `handle` (the second argument) is the host's
// database connection (sqlite3*); the first and third arguments are ignored.
void DBSync(void* ignorado1, void* handle, void* ignorado3);

// Opens the monitoring window on load `romaneio` of company `empresa`, as the load screen does:
// the load and operations panels shown, the window modal until the user closes it, then
// released. The first argument is ignored.
void Ex_F_IntegracaoMonitoramentoViagens(void* ignorado, int empresa, double romaneio);

// Frees the library's global instances before the unload.
void LibExit();
}
