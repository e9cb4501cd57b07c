-- The per-company lists and registers that the parameter editor's tabs keep beside the company
-- row: credit-analysis users and approval bands, collection and reception permissions, invoice
-- contingency and XML-download authorisations, agent exceptions of the order cancellation.

CREATE TABLE IF NOT EXISTS "VORDA_VEN.PERMISSAO_ANALISE_CREDITO" (
  ID_PERMISSAO_CREDITO  NUMBER(10) PRIMARY KEY,
  CODIGO_EMPRESA        NUMBER(10),
  USUARIO               VARCHAR2(30),
  SOLICITAR_CREDITO     NUMBER(1) DEFAULT 0,
  APROVAR_CREDITO       NUMBER(1) DEFAULT 0
);

-- The approval bands apply to every company.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.ALCADA_LIMITE_CREDITO" (
  ID_ALCADA_LIMITE_CREDITO  NUMBER(10) PRIMARY KEY,
  VALOR_INICIAL             NUMBER(15,2),
  VALOR_FINAL               NUMBER(15,2)
);

-- OPERACAO: "A" approves, "V" only endorses.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO" (
  ID_ALCADA_LIMITE_CREDITO_USUAR  NUMBER(10) PRIMARY KEY,
  ID_ALCADA_LIMITE_CREDITO        NUMBER(10),
  USUARIO                         VARCHAR2(30),
  OPERACAO                        VARCHAR2(2)
);

-- The users who may delete other users' collection comments.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.PARAMETROS_USUARIO_COBRANCA" (
  CODIGO_EMPRESA  NUMBER(10),
  USUARIO         VARCHAR2(30),
  PRIMARY KEY (CODIGO_EMPRESA, USUARIO)
);

-- The users who may receive products past a third of their shelf life.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP" (
  ID_PERMIS_CONTROLE_VIDA_RECEP  NUMBER(10) PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER(10),
  USUARIO                        VARCHAR2(30)
);

CREATE TABLE IF NOT EXISTS "VORDA_VEN.PARAMETROS_NFE_CONTINGENCIA" (
  ID_PARAM_NFE_CONTINGENCIA  NUMBER(10) PRIMARY KEY,
  CODIGO_EMPRESA             NUMBER(10),
  NUMERO_AUTORIZACAO         VARCHAR2(30),
  DATA_INICIO                DATE,
  QUANTIDADE                 NUMBER(10),
  NUMERO_INICIAL             NUMBER(10),
  NUMERO_FINAL               NUMBER(10),
  VENCIDO                    NUMBER(1) DEFAULT 0
);

-- The entities allowed to download a company's invoice XML files.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.PARAMETROS_AUTORIZA_XML" (
  ID_PARAMETROS_AUTORIZA_XML  NUMBER(10) PRIMARY KEY,
  CODIGO_EMPRESA              NUMBER(10),
  ID_ENTIDADE                 NUMBER(10)
);

-- A sales agent's own number of days before its pending orders are cancelled.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN" (
  ID_PARAMETROS_EXCECAO_AGT_CAN  NUMBER(10) PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER(10),
  CODIGO_REPRESENTANTE           NUMBER(10),
  DIAS_CANCELAMENTO              NUMBER(5)
);

-- The load types of the fiscal module.
CREATE TABLE IF NOT EXISTS "VORDA_FIS.TIPO_CARGA" (
  CODIGO_TIPO_CARGA  NUMBER(10) PRIMARY KEY,
  DESCRICAO          VARCHAR2(100)
);
CREATE VIEW IF NOT EXISTS "VORDA_FIS.V_TIPO_CARGA" AS
  SELECT CODIGO_TIPO_CARGA AS "Código", DESCRICAO AS "Descrição" FROM "VORDA_FIS.TIPO_CARGA";

-- The sales products as the sales module lists them: 'D' (available) unless the product is
-- withdrawn (SITUACAO 1).
CREATE VIEW IF NOT EXISTS "VORDA_VEN.V_PRODUTO" AS
  SELECT SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,
         CASE WHEN SITUACAO = 1 THEN 'I' ELSE 'D' END AS ATIVO
    FROM "VORDA_VEN.PRODUTO";

-- The users who may remove orders from a load, and who may cancel a load, per company.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM" (
  ID_PERMISSAO_REMOV_PEDIDO_ROM  NUMBER(10) PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER(10),
  USUARIO                        VARCHAR2(30)
);

CREATE TABLE IF NOT EXISTS "VORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO" (
  ID_PERMISSAO_CANCELAR_ROMANEIO  NUMBER(10) PRIMARY KEY,
  CODIGO_EMPRESA                  NUMBER(10),
  USUARIO                         VARCHAR2(30)
);

-- The destinations of a product reception as the materials module lists them.
CREATE VIEW IF NOT EXISTS "VORDA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT" AS
  SELECT ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, DESCRICAO, ID_CAMARA, ATIVO
    FROM "VORDA_VEN.DESTINO_RECEPCAO_PRODUTO";

-- The host's notification processes (7: commercial).
CREATE TABLE IF NOT EXISTS "VORDA.PROCESSO_NOTIFICACAO" (
  ID_PROCESSO_NOTIFICACAO  NUMBER(10) PRIMARY KEY,
  DESCRICAO                VARCHAR2(100)
);
