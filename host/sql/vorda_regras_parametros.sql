-- The registers that the save rules of a company's sales parameters read besides those of the
-- parameter row's descriptions.

-- The cost objects that an accounting account's apportionment table allows.
CREATE TABLE IF NOT EXISTS "VORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO" (
  CODIGO_CONTA_CONTABIL  NUMBER(10) NOT NULL,
  CODIGO_OBJETO_CUSTO    NUMBER(10) NOT NULL,
  PRIMARY KEY (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO)
);

-- Stock movement species: whether a movement of the species touches the average cost.
CREATE TABLE IF NOT EXISTS "VORDA_MAT.ESPECIE" (
  CODIGO_ESPECIE        NUMBER(10) NOT NULL PRIMARY KEY,
  DESCRICAO             VARCHAR2(100),
  INCIDE_VALOR_CUSTO    NUMBER(1) DEFAULT 0,
  SOBREPOR_VALOR_CUSTO  NUMBER(1) DEFAULT 0
);

CREATE VIEW IF NOT EXISTS "VORDA_MAT.V_ALMOXARIFADO" AS
  SELECT CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA FROM "VORDA_MAT.ALMOXARIFADO";

-- Discounts by condition: a customer should be listed once per company.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.CONDICAO_DESCONTO" (
  ID_CONDICAO_DESCONTO  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA        NUMBER(10),
  CODIGO_CLIENTE        NUMBER(10),
  PERCENTUAL            NUMBER(10,2)
);

-- The database users who may give a customer a registration type.
CREATE TABLE IF NOT EXISTS "VORDA_FIN.TIPO_CADASTRO_USUARIO" (
  ID_TIPO_CADASTRO  NUMBER(10) NOT NULL,
  USUARIO           VARCHAR2(30) NOT NULL,
  PRIMARY KEY (ID_TIPO_CADASTRO, USUARIO)
);

-- Which kinds of sales agent each database user may work with, per company.
CREATE TABLE IF NOT EXISTS "VORDA_VEN.PERMISSAO_TIPO_AGENTE" (
  ID_PERMISSAO_TIPO_AGENTE  NUMBER(10) NOT NULL PRIMARY KEY,
  ID_PARAMETRO              NUMBER(10),
  USUARIO                   VARCHAR2(30),
  GERENTE                   NUMBER(1) DEFAULT 0,
  SUPERVISOR                NUMBER(1) DEFAULT 0,
  VENDEDOR                  NUMBER(1) DEFAULT 0,
  REPRESENTANTE             NUMBER(1) DEFAULT 0,
  REVENDA                   NUMBER(1) DEFAULT 0,
  SUPLENTE                  NUMBER(1) DEFAULT 0,
  PROMOTOR                  NUMBER(1) DEFAULT 0,
  DEMONSTRADOR              NUMBER(1) DEFAULT 0
);
