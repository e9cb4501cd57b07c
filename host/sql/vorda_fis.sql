-- Schema VORDA_FIS: companies and the accounting inconsistencies of the online accounting.

CREATE TABLE IF NOT EXISTS "VORDA_FIS.EMPRESA" (
  CODIGO_EMPRESA      NUMBER(10) NOT NULL PRIMARY KEY,
  RAZAO_SOCIAL        VARCHAR2(60) NOT NULL,
  NOME_FANTASIA       VARCHAR2(60),
  CGC                 VARCHAR2(18),
  INSCRICAO_ESTADUAL  VARCHAR2(20),
  ENDERECO            VARCHAR2(60),
  NUMERO              VARCHAR2(10),
  BAIRRO              VARCHAR2(60),
  CIDADE              VARCHAR2(60),
  UF                  VARCHAR2(2),
  CEP                 VARCHAR2(10),
  -- 1: the company takes part in the shared credit and collection figures.
  PARTICIPA_CREDITO_COBRANCA    NUMBER(1),
  -- The company whose chart of accounts this one mirrors.
  EMPRESA_PLANO_CONTAS_ESPELHO  NUMBER(10)
);

-- The accounting inconsistencies of the online accounting are the session's own, as the server
-- keeps a session-private table: each row carries the id of the session that wrote it
-- (vorda_session_id(), hidden from readers), and the table of the name that statements use is a
-- view that shows, takes and deletes only the rows of the session that asks. So clearing the
-- list never touches the rows of another user working at the same time. Only the table NAME#SESSOES
-- is declared here: its index, the view NAME and the view's triggers are generated from it.

-- What the online accounting could not post; filled by the host's accounting and moved to the
-- listed inconsistencies by PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA.
CREATE TABLE IF NOT EXISTS "VORDA_FIS.INCONSISTENCIA_PENDENTE#SESSOES" (
  SESSAO          NUMBER(19) NOT NULL,
  CODIGO_EMPRESA  NUMBER(10),
  DATA            DATE,
  CHAVE           VARCHAR2(100),
  ESPECIE         VARCHAR2(10),
  DOCUMENTO       VARCHAR2(30),
  DESCRICAO_ERRO  VARCHAR2(4000)
);

-- The inconsistencies listed to the user (the error dialog's list and its report).
CREATE TABLE IF NOT EXISTS "VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO#SESSOES" (
  SESSAO          NUMBER(19) NOT NULL,
  CODIGO_EMPRESA  NUMBER(10),
  DATA            DATE,
  CHAVE           VARCHAR2(100),
  ESPECIE         VARCHAR2(10),
  DOCUMENTO       VARCHAR2(30),
  DESCRICAO_ERRO  VARCHAR2(4000)
);

-- A transport document (CT-e; SITUACAO 'A' while active) and the shipped invoices it covers,
-- through the trip it belongs to.
CREATE TABLE IF NOT EXISTS "VORDA_FIS.CTE" (
  ID_CTE                          NUMBER(10) NOT NULL PRIMARY KEY,
  NUMERO_DOCUMENTO                NUMBER(10),
  DATA_EMISSAO                    DATE,
  VALOR_TOTAL_CARGA               NUMBER(15,2),
  VALOR_PRESTACAO_SERVICO_TOTAL   NUMBER(15,2),
  SITUACAO                        VARCHAR2(1)
);

CREATE TABLE IF NOT EXISTS "VORDA_FIS.CTE_VIAGEM" (
  ID_CTE_VIAGEM  NUMBER(10) NOT NULL PRIMARY KEY,
  ID_CTE         NUMBER(10) NOT NULL
);

CREATE TABLE IF NOT EXISTS "VORDA_FIS.CTE_VIAGEM_PEDIDO" (
  ID_CTE_VIAGEM_PEDIDO   NUMBER(10) NOT NULL PRIMARY KEY,
  ID_CTE_VIAGEM          NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_SAIDA  NUMBER(10) NOT NULL
);
