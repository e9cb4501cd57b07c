#pragma once
#include <memory>

struct sqlite3;

namespace vorda::host {

struct SessionState;

// Registers the host's functions and procedures (procedures are functions that return NULL) on
// a connection, bound to the connection's session:
//   vorda_user(), vorda_uid(), vorda_session_id() (the key of the session's private rows),
//   vorda_logon(user, password), vorda_set_role(role, password),
//   vorda_nextval(name), vorda_currval(name),
//   "VORDA.PKG_VORDA.SET_EMPRESA"(code), "VORDA.PKG_VORDA.GET_EMPRESA"(),
//   "VORDA.PKG_VORDA.GET_NO_INSERT"(), "..GET_NO_UPDATE"(), "..GET_NO_DELETE"(),
//   "VORDA.SET_NLS_PARAMETERS"(), "VORDA.PERMISSAO_EMPRESA"(code), "VORDA.SO_NUMERO"(text),
//   "VORDA.CONVERTE_NUMERO_EM_HORAS"(fraction of a day), "VORDA.PKG_ERRO.MENSAGEM_ERRO"(message),
//   "VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"(), "...ZERA_INCONSISTENCIA"(),
//   "VORDA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE"(entity, kind),
//   "VORDA_FRO.DESCRICAO_EQUIPAMENTO"(vehicle), and the load package of
//   host/PkgRomaneio.h.
void RegisterHostFunctions(sqlite3* db, const std::shared_ptr<SessionState>& session);

}  // namespace vorda::host
