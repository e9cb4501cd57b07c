-- The per-company lists and registers that the parameter editor's tabs keep beside the company
-- row: credit-analysis users and approval bands, collection and reception permissions, invoice
-- contingency and XML-download authorisations, agent exceptions of the order cancellation.

CREATE TABLE IF NOT EXISTS "VORDA_VEN.PERMISSAO_ANALISE_CREDITO" (
  ID_PERMISSAO_CREDITO  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA        NUMBER(10),
  USUARIO               VARCHAR2(30),
  SOLICITAR_CREDITO     NUMBER(1) DEFAULT 0,
  APROVAR_CREDITO       NUMBER(1) DEFAULT 0
);

-- The approval bands apply to every company.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.ALCADA_LIMITE_CREDITO" (
  ID_ALCADA_LIMITE_CREDITO  NUMBER(10) NOT NULL PRIMARY KEY,
  VALOR_INICIAL             NUMBER(15,2),
  VALOR_FINAL               NUMBER(15,2)
);

-- OPERACAO: "A" approves, "V" only endorses.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO" (
  ID_ALCADA_LIMITE_CREDITO_USUAR  NUMBER(10) NOT NULL PRIMARY KEY,
  ID_ALCADA_LIMITE_CREDITO        NUMBER(10),
  USUARIO                         VARCHAR2(30),
  OPERACAO                        VARCHAR2(2)
);

-- The users who may delete other users' collection comments.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.PARAMETROS_USUARIO_COBRANCA" (
  CODIGO_EMPRESA  NUMBER(10) NOT NULL,
  USUARIO         VARCHAR2(30) NOT NULL,
  PRIMARY KEY (CODIGO_EMPRESA, USUARIO)
);

-- The users who may receive products past a third of their shelf life.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP" (
  ID_PERMIS_CONTROLE_VIDA_RECEP  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER(10),
  USUARIO                        VARCHAR2(30)
);

CREATE TABLE IF NOT EXISTS "VORDA_VEN.PARAMETROS_NFE_CONTINGENCIA" (
  ID_PARAM_NFE_CONTINGENCIA  NUMBER(10) NOT NULL PRIMARY KEY,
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
  ID_PARAMETROS_AUTORIZA_XML  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA              NUMBER(10),
  ID_ENTIDADE                 NUMBER(10)
);

-- A sales agent's own number of days before its pending orders are cancelled.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN" (
  ID_PARAMETROS_EXCECAO_AGT_CAN  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER(10),
  CODIGO_REPRESENTANTE           NUMBER(10),
  DIAS_CANCELAMENTO              NUMBER(5)
);

-- The load types of the fiscal module.
CREATE TABLE IF NOT EXISTS "VORDA_FIS.TIPO_CARGA" (
  CODIGO_TIPO_CARGA  NUMBER(10) NOT NULL PRIMARY KEY,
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
  ID_PERMISSAO_REMOV_PEDIDO_ROM  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER(10),
  USUARIO                        VARCHAR2(30)
);

CREATE TABLE IF NOT EXISTS "VORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO" (
  ID_PERMISSAO_CANCELAR_ROMANEIO  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                  NUMBER(10),
  USUARIO                         VARCHAR2(30)
);

-- The destinations of a product reception as the materials module lists them.
CREATE VIEW IF NOT EXISTS "VORDA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT" AS
  SELECT ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, DESCRICAO, ID_CAMARA, ATIVO
    FROM "VORDA_VEN.DESTINO_RECEPCAO_PRODUTO";

-- The host's notification processes (7: commercial).
CREATE TABLE IF NOT EXISTS "VORDA.PROCESSO_NOTIFICACAO" (
  ID_PROCESSO_NOTIFICACAO  NUMBER(10) NOT NULL PRIMARY KEY,
  DESCRICAO                VARCHAR2(100)
);

-- The users who may change an order's shipping form, per company.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.USUARIO_FORMA_EXPEDICAO" (
  ID_USUARIO_FORMA_EXPEDICAO  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA              NUMBER(10),
  USUARIO                     VARCHAR2(30)
);

-- The users who may type orders outside the company's order hours, with their own window.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.USUARIO_EXCECAO_HORARIO" (
  ID_USUARIO_EXCECAO_HORARIO  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA              NUMBER(10),
  USUARIO                     VARCHAR2(30),
  HORARIO_INICIAL             DATE,
  HORARIO_FINAL               DATE
);

-- The earliest delivery date an order may ask for, per weekday of its issue: the general table
-- of a company (no key), or the table of one sales region, product line or delivery window.
-- Hours are fractions of a day.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.PARAMETROS_DT_ENTREGA_PED" (
  ID_PARAMETROS_DT_ENTREGA_PED  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                NUMBER(10),
  DIA_SEMANA                    NUMBER(1),
  ATE_HORARIO                   NUMBER,
  ATE_NUMERO_DIAS               NUMBER(5),
  APOS_HORARIO                  NUMBER,
  APOS_NUMERO_DIAS              NUMBER(5),
  SEQUENCIAL_REGIAO_VENDA       NUMBER(10),
  SEQUENCIAL_LINHA              NUMBER(10),
  ID_JANELA_ENTREGA             NUMBER(10)
);
CREATE INDEX IF NOT EXISTS "VORDA_VEN.PARAMETROS_DT_ENTREGA_PED#EMPRESA" ON "VORDA_VEN.PARAMETROS_DT_ENTREGA_PED" (CODIGO_EMPRESA);

-- The users whose orders are not held to the delivery-date tables.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.USUARIO_EXCECAO_DT_ENTREGA" (
  ID_USUARIO_EXCECAO_DT_ENTREGA  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER(10),
  USUARIO                        VARCHAR2(30)
);

-- The parameters a document model takes (a load's term of commitment takes SEQUENCIAL_ROMANEIO).
CREATE TABLE IF NOT EXISTS "VORDA.MODELO_DOCUMENTO_PARAMETRO" (
  ID_MODELO_DOCUMENTO_PARAMETRO  NUMBER(10) NOT NULL PRIMARY KEY,
  ID_MODELO_DOCUMENTO            NUMBER(10),
  NOME                           VARCHAR2(60)
);
