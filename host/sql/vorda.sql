-- Schema VORDA: the host's session hand-over, selection and configuration tables, and the host's
-- own accounts, roles, settings and sequences. Every host schema is a name prefix of one SQLite
-- database; declared types follow the server's (NUMBER, VARCHAR2, DATE) so that the database
-- layer maps field types from them and converts the text that a statement writes into the NUMBER
-- and DATE columns.

-- Connection parameters that the host leaves for a plug-in, one row per parameter.
CREATE TABLE IF NOT EXISTS "VORDA.VORDA_SESSION" (
  NAME     VARCHAR2(100) NOT NULL,
  N_VALUE  NUMBER(10),
  C_VALUE  VARCHAR2(4000)
);

-- Selections handed from one step to the next, grouped by key. The selection is the session's
-- own, as the server keeps a session-private table: each row carries the id of the session that
-- wrote it (vorda_session_id(), hidden from readers), and the table of the name that statements
-- use is a view that shows, takes, changes and deletes only the rows of the session that asks
-- (the host makes the view and its triggers for every NAME#SESSOES table). So two users sending
-- orders at the same time never read each other's keys.
CREATE TABLE IF NOT EXISTS "VORDA.CLAUSULA_IN#SESSOES" (
  SESSAO    NUMBER(19) NOT NULL,
  CHAVE     NUMBER(10) NOT NULL,
  NUMERO    NUMBER,
  DATA      DATE,
  CARACTER  VARCHAR2(4000)
);
CREATE INDEX IF NOT EXISTS "VORDA.CLAUSULA_IN#CHAVE" ON "VORDA.CLAUSULA_IN#SESSOES" (SESSAO, CHAVE, NUMERO);

-- The installation's configuration: one row, one column per setting.
CREATE TABLE IF NOT EXISTS "VORDA.CONFIG_VORDA" (
  CODIGO_PAIS_EMPRESA  NUMBER(10),
  NOME_INSTALACAO      VARCHAR2(60),
  VERSAO_BANCO         VARCHAR2(20),
  PLANO_CONTAS_UNIFICADO     NUMBER(1) DEFAULT 0,
  UTILIZA_ICMS_ST_ANTECIPADO NUMBER(1) DEFAULT 0,
  CALCULO_FATURAMENTO        VARCHAR2(20)
);

-- Translations of server messages for the error dialog (vorda.pkg_erro.mensagem_erro).
CREATE TABLE IF NOT EXISTS "VORDA.MENSAGEM_ERRO" (
  CODIGO    VARCHAR2(20) NOT NULL PRIMARY KEY,
  MENSAGEM  VARCHAR2(4000) NOT NULL
);

-- Host settings (name = value), such as the NLS numeric characters and the host's own user.
CREATE TABLE IF NOT EXISTS "VORDA.HOST_SETTING" (
  NAME   VARCHAR2(60) NOT NULL PRIMARY KEY,
  VALUE  VARCHAR2(4000)
);

-- Database accounts: the password is kept only as a salted PBKDF2-HMAC-SHA256 hash. The rights
-- columns hold 1 when the right is withheld; TODAS_EMPRESAS = 1 lets the user work with every
-- company, otherwise with the companies of HOST_ACCOUNT_EMPRESA.
CREATE TABLE IF NOT EXISTS "VORDA.HOST_ACCOUNT" (
  USER_ID              NUMBER(10) NOT NULL PRIMARY KEY,
  USER_NAME            VARCHAR2(30) NOT NULL UNIQUE,
  PASSWORD_SALT        VARCHAR2(64) NOT NULL,
  PASSWORD_HASH        VARCHAR2(128) NOT NULL,
  PASSWORD_ITERATIONS  NUMBER(10) NOT NULL,
  NO_INSERT            NUMBER(1) DEFAULT 0 NOT NULL,
  NO_UPDATE            NUMBER(1) DEFAULT 0 NOT NULL,
  NO_DELETE            NUMBER(1) DEFAULT 0 NOT NULL,
  TODAS_EMPRESAS       NUMBER(1) DEFAULT 1 NOT NULL
);

CREATE TABLE IF NOT EXISTS "VORDA.HOST_ACCOUNT_EMPRESA" (
  USER_ID         NUMBER(10) NOT NULL,
  CODIGO_EMPRESA  NUMBER(10) NOT NULL,
  PRIMARY KEY (USER_ID, CODIGO_EMPRESA)
);

-- Password-protected roles (SET ROLE ... IDENTIFIED BY ...), hashed like the accounts.
CREATE TABLE IF NOT EXISTS "VORDA.HOST_ROLE" (
  ROLE_NAME            VARCHAR2(30) NOT NULL PRIMARY KEY,
  PASSWORD_SALT        VARCHAR2(64) NOT NULL,
  PASSWORD_HASH        VARCHAR2(128) NOT NULL,
  PASSWORD_ITERATIONS  NUMBER(10) NOT NULL
);

-- The database's dictionary of accounts and of the roles granted to them, as the host keeps it
-- beside its accounts: names, numbers and the state of each account, never its password.
CREATE TABLE IF NOT EXISTS "DBA_USERS" (
  USERNAME            VARCHAR2(30) NOT NULL PRIMARY KEY,
  USER_ID             NUMBER(10) NOT NULL,
  ACCOUNT_STATUS      VARCHAR2(32) DEFAULT 'OPEN' NOT NULL,
  DEFAULT_TABLESPACE  VARCHAR2(30) DEFAULT 'USERS' NOT NULL
);

CREATE TABLE IF NOT EXISTS "DBA_ROLE_PRIVS" (
  GRANTEE       VARCHAR2(30) NOT NULL,
  GRANTED_ROLE  VARCHAR2(30) NOT NULL,
  PRIMARY KEY (GRANTEE, GRANTED_ROLE)
);

-- The host procedures whose work the stand-in does not do: each call, with its arguments
-- separated by ';', in the order made.
CREATE TABLE IF NOT EXISTS "VORDA.HOST_CHAMADA" (
  ID_CHAMADA  INTEGER PRIMARY KEY,
  ROTINA      VARCHAR2(100) NOT NULL,
  ARGUMENTOS  VARCHAR2(4000)
);

-- The accounts as every user may list them (no password, no status).
CREATE VIEW IF NOT EXISTS "ALL_USERS" AS SELECT USERNAME, USER_ID FROM "DBA_USERS";

-- Sequences: NEXT_NUMBER is the value the next NEXTVAL gives.
CREATE TABLE IF NOT EXISTS "VORDA.HOST_SEQUENCE" (
  SEQUENCE_NAME  VARCHAR2(61) NOT NULL PRIMARY KEY,
  NEXT_NUMBER    NUMBER NOT NULL,
  INCREMENT_BY   NUMBER(10) DEFAULT 1 NOT NULL
);

-- The companies the session's user may work with.
CREATE VIEW IF NOT EXISTS "VORDA.EMPRESAS_PERMITIDAS" AS
  SELECT CODIGO_EMPRESA FROM "VORDA_FIS.EMPRESA" WHERE "VORDA.PERMISSAO_EMPRESA"(CODIGO_EMPRESA) = 1;

INSERT OR IGNORE INTO "VORDA.HOST_SETTING" (NAME, VALUE) VALUES ('NLS_NUMERIC_CHARACTERS', ',.');
INSERT OR IGNORE INTO "VORDA.HOST_SETTING" (NAME, VALUE) VALUES ('NLS_DATE_FORMAT', 'dd/mm/yyyy hh24:mi:ss');

INSERT OR IGNORE INTO "VORDA.MENSAGEM_ERRO" (CODIGO, MENSAGEM) VALUES
  ('ORA-00001', 'Registro já cadastrado (chave duplicada).'),
  ('ORA-01400', 'Campo obrigatório não informado.'),
  ('ORA-01722', 'Número inválido.'),
  ('ORA-02289', 'Sequência não existe.'),
  ('ORA-02291', 'Registro relacionado não encontrado.'),
  ('ORA-02292', 'Registro possui dependentes e não pode ser excluído.');
