#pragma once

struct sqlite3;

namespace vorda::frame_roteirizacao {

// DBSync of a library built on this frame: the error dialog becomes the application's exception
// handler (while it exists), and the data module's database works in the host's open session
// (`handle`), with the session's parameters and the language they name. Attaching runs no
// connect handler: the library works with the role, NLS settings, company and transaction that
// the host set up.
void SincronizaComHost(sqlite3* handle);

}  // namespace vorda::frame_roteirizacao
