-- Schema VORDA_NFE: the electronic-invoice settings of each company, and what the SEFAZ
-- registration look-ups read and write besides them.

-- How a company reaches SEFAZ. MENSAGEIRO chooses the channel: 'N' the NF-e component (the
-- company's A1 certificate, a PKCS#12 file, as the TLS client certificate), 'M' the
-- fiscal-document manager with its account (EDOC_USUARIO, EDOC_SENHA), any other letter the
-- manager without an account. The passwords are the peers' own and are sent to them as they
-- stand: they are never shown, logged or put into a message.
CREATE TABLE IF NOT EXISTS "VORDA_NFE.PARAMETROS" (
  CODIGO_EMPRESA       NUMBER(10) NOT NULL PRIMARY KEY,
  EDOC_HOST            VARCHAR2(255),
  EDOC_PORTA           NUMBER(10),
  EDOC_GRUPO           VARCHAR2(60),
  EDOC_USUARIO         VARCHAR2(60),
  EDOC_SENHA           VARCHAR2(100),
  MENSAGEIRO           VARCHAR2(1),
  CAMINHO_CERTIFICADO  VARCHAR2(255),
  SENHA_CERTIFICADO    VARCHAR2(100)
);

-- The registry's replies of the last day, by document and state; DATA is filled on insert.
CREATE TABLE IF NOT EXISTS "VORDA.CACHE_CADASTRO" (
  CNPJ  VARCHAR2(20) NOT NULL,
  UF    VARCHAR2(2) NOT NULL,
  XML   VARCHAR2(4000),
  DATA  DATE DEFAULT (vorda_sysdate()) NOT NULL
);
CREATE INDEX IF NOT EXISTS "VORDA.CACHE_CADASTRO#CNPJ_UF" ON "VORDA.CACHE_CADASTRO" (CNPJ, UF);

-- The tax-status occurrences of a customer (TIPO_CONSULTA 'Z': an automatic SEFAZ check), with
-- the registry's reply as the file ARQUIVO named NOME_ARQUIVO.
CREATE TABLE IF NOT EXISTS "VORDA_FIN.OCORRENCIA_CLIENTE" (
  SEQUENCIAL_OCORRENCIA_CLIENTE  NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_CLIENTE                 NUMBER(10) NOT NULL,
  DATA                           DATE,
  TIPO_CONSULTA                  VARCHAR2(1),
  TIPO_OCORRENCIA                NUMBER(2),
  HISTORICO                      VARCHAR2(4000),
  DATA_CRIACAO                   DATE,
  USUARIO                        VARCHAR2(30),
  NOME_ARQUIVO                   VARCHAR2(100),
  ARQUIVO                        CLOB
);
CREATE INDEX IF NOT EXISTS "VORDA_FIN.OCORRENCIA_CLIENTE#CLIENTE" ON "VORDA_FIN.OCORRENCIA_CLIENTE" (CODIGO_CLIENTE);

-- The blocks and unblocks of a customer (TIPO 'B' a block; TIPO_MOTIVO 7: inactive at SEFAZ).
CREATE TABLE IF NOT EXISTS "VORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE" (
  ID_HISTORICO_BLOQUEIO  NUMBER(10) NOT NULL PRIMARY KEY,
  DATA                   DATE,
  MOTIVO                 VARCHAR2(200),
  TIPO                   VARCHAR2(1),
  CODIGO_CLIENTE         NUMBER(10) NOT NULL,
  USUARIO                VARCHAR2(30),
  TIPO_MOTIVO            NUMBER(2)
);
CREATE INDEX IF NOT EXISTS "VORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE#CLIENTE" ON "VORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE" (CODIGO_CLIENTE);

-- An electronic invoice (SITUACAO 'A' once authorised) with its totals, and its items; each
-- carries the id the trip monitoring gave it.
CREATE TABLE IF NOT EXISTS "VORDA_NFE.NOTA_FISCAL" (
  ID_NOTA_FISCAL               NUMBER(10) NOT NULL PRIMARY KEY,
  NUMERO_DOCUMENTO             NUMBER(10),
  SERIE                        VARCHAR2(3),
  SITUACAO                     VARCHAR2(1),
  VALOR_TOTAL                  NUMBER(15,2),
  PESO_BRUTO                   NUMBER(15,3),
  PESO_LIQUIDO                 NUMBER(15,3),
  QUANTIDADE_VOLUMES           NUMBER(15,3),
  ID_INTEGRACAO_MONITORAMENTO  VARCHAR2(60)
);

CREATE TABLE IF NOT EXISTS "VORDA_NFE.ITEM_NOTA" (
  ID_ITEM_NOTA                 NUMBER(10) NOT NULL PRIMARY KEY,
  ID_NOTA_FISCAL               NUMBER(10) NOT NULL,
  CODIGO_PRODUTO               VARCHAR2(20),
  DESCRICAO                    VARCHAR2(120),
  UNIDADE                      VARCHAR2(6),
  VALOR_UNITARIO               NUMBER(15,4),
  QUANTIDADE                   NUMBER(15,4),
  QUANTIDADE_VOLUMES           NUMBER(15,3),
  ID_INTEGRACAO_MONITORAMENTO  VARCHAR2(60)
);
CREATE INDEX IF NOT EXISTS "VORDA_NFE.ITEM_NOTA#NOTA" ON "VORDA_NFE.ITEM_NOTA" (ID_NOTA_FISCAL);

-- The substitution variables that the invoice package replaces in a company's additional-data
-- text when it prints the DANFE (TABLE(VORDA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL) in
-- Oracle, a pipelined function): each variable and what it stands for.
CREATE VIEW IF NOT EXISTS "VORDA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL" (CAMPO, SIGNIFICADO) AS VALUES
  ('<numero_pedido>', 'Número do pedido de venda'),
  ('<codigo_cliente>', 'Código do cliente'),
  ('<nome_vendedor>', 'Nome do vendedor do pedido'),
  ('<numero_romaneio>', 'Número do romaneio da carga'),
  ('<placa_veiculo>', 'Placa do veículo da carga'),
  ('<data_vencimento>', 'Datas de vencimento das parcelas'),
  ('<trecho_observacoes_consumidor_final>', 'Trecho impresso somente para consumidor final');
